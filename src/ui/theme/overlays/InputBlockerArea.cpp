#include "ui/theme/overlays/InputBlockerArea.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>

namespace Korvid {
namespace {

bool TakesPress(const QQuickItem* item) {
    if (item->acceptedMouseButtons().testFlag(Qt::LeftButton))
        return true;
    return std::ranges::any_of(item->children(), [](const QObject* child) {
        return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool();
    });
}

/// The topmost item at the point that would take a press, as the window looks for it.
QQuickItem* TargetAt(QQuickItem* item, QPointF scenePosition) {
    if (!item->isVisible() || !item->isEnabled() || qFuzzyIsNull(item->opacity()))
        return nullptr;
    const QPointF local = item->mapFromScene(scenePosition);
    if (item->clip() && !item->contains(local))
        return nullptr;
    // Painted by z, and at the same z as they stand: the topmost is the last.
    const QList<QQuickItem*> children = item->childItems();
    std::vector<std::pair<qreal, qsizetype>> order;
    for (qsizetype index = 0; index < children.size(); ++index)
        order.emplace_back(children[index]->z(), index);
    std::ranges::sort(order);
    for (auto entry = order.crbegin(); entry != order.crend(); ++entry) {
        if (QQuickItem* found = TargetAt(children[entry->second], scenePosition))
            return found;
    }
    return TakesPress(item) && item->contains(local) ? item : nullptr;
}

} // namespace

InputBlockerArea::InputBlockerArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setKeepMouseGrab(true);
}

void InputBlockerArea::SetHoldsClicks(bool holds) {
    thread_.Check();
    if (holdsClicks_ == holds)
        return;
    holdsClicks_ = holds;
    if (!holds) {
        pressed_.reset();
        held_.clear();
    }
    Q_EMIT holdsClicksChanged();
}

void InputBlockerArea::mousePressEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    pressed_.reset();
    if (holdsClicks_ && event->button() == Qt::LeftButton)
        pressed_ = event->scenePosition();
}

void InputBlockerArea::mouseDoubleClickEvent(QMouseEvent* event) {
    thread_.Check();
    // The first click of the two started what keeps the page busy, or is held here: neither is handed on.
    event->accept();
    pressed_.reset();
    if (!held_.empty())
        held_.pop_back();
}

void InputBlockerArea::mouseReleaseEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    // A press that moved away is a drag, which is no click to hand on.
    const bool stayed = pressed_ && (event->scenePosition() - *pressed_).manhattanLength() <
                                        QGuiApplication::styleHints()->startDragDistance();
    if (stayed && event->button() == Qt::LeftButton)
        held_.push_back(*pressed_);
    pressed_.reset();
}

void InputBlockerArea::wheelEvent(QWheelEvent* event) {
    thread_.Check();
    event->accept();
}

void InputBlockerArea::itemChange(ItemChange change, const ItemChangeData& value) {
    thread_.Check();
    QQuickItem::itemChange(change, value);
    if (change != ItemVisibleHasChanged || value.boolValue)
        return;
    pressed_.reset();
    std::vector<QPointF> held = std::exchange(held_, {});
    if (!held.empty() && scope_) {
        // Once the change is over: the page may still be laying itself out. The scope keeps the clicks, since the area
        // may go with what hid it, as a leaving overlay's does.
        QTimer::singleShot(0, scope_, [area = QPointer(this), scope = scope_, positions = std::move(held)] {
            if (scope && !(area && area->isVisible()))
                Replay(*scope, positions);
        });
    }
}

void InputBlockerArea::Replay(QQuickItem& scope, const std::vector<QPointF>& scenePositions) {
    for (const QPointF scenePosition : scenePositions) {
        // Each click is judged where the page stands after the one before: that one may have made it busy again, and
        // a blocker that came with it then holds the rest, or it may have opened another page.
        QQuickWindow* const shown = scope.window();
        if (!shown || !LandsInScope(scope, scenePosition))
            continue;
        const QPointF global = shown->mapToGlobal(scenePosition);
        QMouseEvent press(QEvent::MouseButtonPress, scenePosition, scenePosition, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shown, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, scenePosition, scenePosition, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shown, &release);
    }
}

bool InputBlockerArea::LandsInScope(const QQuickItem& scope, QPointF scenePosition) {
    // What the page became meanwhile, such as a page pushed over it, must not get a click meant for the page.
    if (!scope.isVisible() || !scope.isEnabled() || !scope.window())
        return false;
    const QQuickItem* target = TargetAt(scope.window()->contentItem(), scenePosition);
    return target && scope.isAncestorOf(target);
}

} // namespace Korvid
