#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>

#include <qqml.h>

#include <memory>

class QQuickItem;

Q_MOC_INCLUDE("ui/theme/hosting/PageContext.h")

namespace Korvid {

class PageContext;

/// Hands a PageContext from one item down to its children. Belongs to the UI thread.
///
/// Only an item that asks and its ancestors have a link, and each watches just its own parent. An item that is taken
/// out of its page keeps the context, so that it does not change its look while it fades out.
class PageContextLink : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_PROPERTY(Korvid::PageContext*, current, Current, NOTIFY currentChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::PageContext*, provided, Provided, SetProvided, NOTIFY currentChanged)

public:
    explicit PageContextLink(QObject* owner);

    static PageContextLink& Of(QQuickItem& item);

    PageContext* Current() const { return current_.get(); }
    PageContext* Provided() const { return isProvider_ ? Current() : nullptr; }
    void SetProvided(PageContext* context);

Q_SIGNALS:
    void currentChanged();

private:
    void FollowParent();
    void SetCurrent(std::shared_ptr<PageContext> context);

    std::shared_ptr<PageContext> current_;
    QMetaObject::Connection parentChanges_;
    bool isProvider_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
