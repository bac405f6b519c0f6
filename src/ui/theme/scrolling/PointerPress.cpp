/*
 * Filters the events of the item's window, moves the filter along when the item changes windows,
 * and signals presses within the item without consuming them.
 */
#include "ui/theme/scrolling/PointerPress.h"

#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {

PointerPress::PointerPress(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    // Attached to something other than a QQuickItem, it stays silent.
    if (!item_)
        return;
    connect(item_, &QQuickItem::windowChanged, this, &PointerPress::Follow);
    Follow(item_->window());
}

void PointerPress::Follow(QQuickWindow* window) {
    thread_.Check();
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

bool PointerPress::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: // a further finger
    case QEvent::TabletPress:
        break;
    default:
        return false;
    }
    if (watched != window_ || !item_ || !item_->isVisible())
        return false;
    for (const QEventPoint& point : static_cast<const QPointerEvent*>(event)->points()) {
        // An update also carries fingers that only moved or rested, so just the newly pressed ones
        // count.
        if (point.state() == QEventPoint::Pressed && IsWithin(point.scenePosition())) {
            // One signal per event, even if several fingers land at once.
            Q_EMIT pressed();
            break;
        }
    }
    return false;
}

bool PointerPress::IsWithin(QPointF scenePosition) const {
    return item_->contains(item_->mapFromScene(scenePosition));
}

} // namespace Korvid
