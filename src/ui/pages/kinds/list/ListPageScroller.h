#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

class BasePage;

/// Brings a page back to its first entries once what it lists changed (a list page's filter, a search page's text):
/// the list to the top, and the loading to its first budget or to `count` entries. UI thread.
class ListPageScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Korvid::BasePage* page MEMBER page_ NOTIFY pageChanged)

public:
    using QObject::QObject;

    /// A negative `count` gives the first budget.
    VIEW_INVOKABLE(void, backToStart, (bool animated = false, int count = -1), BackToStartImpl(animated, count))
    void BackToStartImpl(bool animated = false, int count = -1);

Q_SIGNALS:
    void pageChanged();

private:
    QPointer<BasePage> page_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
