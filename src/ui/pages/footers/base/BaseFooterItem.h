#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/footers/base/IVisibleHeightProvider.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// The root of every footer view (BaseFooterView.qml), which tells its page what it covers: the edit toolbar while
/// that is shown, else the footer's frame with its info bar and buttons. The snackbar and the floating action button
/// above it never count. Belongs to the UI thread.
class BaseFooterItem : public QQuickItem, public IVisibleHeightProvider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toolbar MEMBER toolbar_)
    Q_PROPERTY(QQuickItem* footerContent MEMBER footerContent_)

public:
    explicit BaseFooterItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    VIEW_INVOKABLE(QRectF, GetBounds, () const final, GetBoundsImpl())
    QRectF GetBoundsImpl() const;

private:
    QPointer<QQuickItem> toolbar_;
    QPointer<QQuickItem> footerContent_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
