#include "ui/theme/overlays/InputBlockerArea.h"

#include "ui/theme/overlays/PointerShield.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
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

/// Has the window draw a frame now, which first places whatever waits to be placed: a page lays itself out only before
/// a frame, and one that slid in while the machine was too busy to draw it may not have placed its tabs yet.
void DrawFrame(QQuickWindow& window) {
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &frame);
}

/// Whether a press and its release are a click, not a drag.
bool Stayed(QPointF pressed, QPointF released) {
    return (released - pressed).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
}

} // namespace

/// Keeps the keys that reach the window from the moment a press is held, in order, and hands them to the window, which
/// gives them to what has the focus then, as the last of its owners lets go: the area while it holds the click, then
/// the click's replay once that is done, so that they follow the click.
class InputBlockerArea::KeyHold : public QObject {
public:
    explicit KeyHold(QQuickWindow& window) : window_(&window) { window.installEventFilter(this); }

    ~KeyHold() override {
        if (!window_)
            return;
        window_->removeEventFilter(this);
        for (const std::unique_ptr<QEvent>& event : held_) {
            if (window_)
                QCoreApplication::sendEvent(window_, event.get());
        }
    }

    /// Puts the keys of an older hold before these, as its click came first.
    void TakeBefore(KeyHold& older) {
        held_.insert(held_.begin(), std::make_move_iterator(older.held_.begin()),
                     std::make_move_iterator(older.held_.end()));
        older.held_.clear();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Keys handed on by a hold are sent, not spontaneous, and are not held again.
        if (watched != window_ || !event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            held_.emplace_back(event->clone());
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QQuickWindow> window_;
    std::vector<std::unique_ptr<QEvent>> held_;
};

/// Waits on the window for the lift of a press that the area took before it hid: hiding took the area's grab, so no
/// item would see the release, and the press would be lost. The lift is the click's end, so it is handed on then, as
/// the area's own clicks are; the release itself goes on to the window, which finishes its own account of the press.
/// Lives with the scope, since the area may go with what hid it.
class InputBlockerArea::LiftAfterHiding : public QObject {
public:
    LiftAfterHiding(InputBlockerArea& area, QQuickItem& scope, QWindow& window, QPointF pressed,
                    std::shared_ptr<KeyHold> keys)
        : QObject(&scope), area_(&area), scope_(&scope), window_(&window), pressed_(pressed), keys_(std::move(keys)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Clicks handed on by a blocker are sent, not spontaneous, and are no lift of this finger.
        if (watched != window_ || !event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            Lift(mouse->scenePosition());
            return false;
        }
        case QEvent::TouchEnd: {
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (touch->points().size() != 1)
                break;
            Lift(touch->points().constFirst().scenePosition());
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchCancel:
            // The press ended where this cannot see it.
            break;
        default:
            return false;
        }
        Done();
        return false;
    }

private:
    void Lift(QPointF released) {
        if (Stayed(pressed_, released) && scope_) {
            if (area_ && area_->isVisible()) {
                area_->held_.push_back(pressed_); // busy again: the area hands it on with the rest
                area_->TakeKeys(std::move(keys_));
            } else {
                HandOn(area_, *scope_, {pressed_}, std::move(keys_));
            }
        }
        Done();
    }

    void Done() {
        if (window_)
            window_->removeEventFilter(this);
        keys_.reset();
        deleteLater();
    }

    QPointer<InputBlockerArea> area_;
    QPointer<QQuickItem> scope_;
    QPointer<QWindow> window_;
    const QPointF pressed_;
    std::shared_ptr<KeyHold> keys_;
};

InputBlockerArea::InputBlockerArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setKeepMouseGrab(true);
    // Nor do the pointer handlers underneath.
    new PointerShield(this);
}

void InputBlockerArea::SetHoldsClicks(bool holds) {
    thread_.Check();
    if (holdsClicks_ == holds)
        return;
    holdsClicks_ = holds;
    if (!holds) {
        pressed_.reset();
        held_.clear();
        keys_.reset();
    }
    Q_EMIT holdsClicksChanged();
}

void InputBlockerArea::mousePressEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    pressed_.reset();
    if (holdsClicks_ && event->button() == Qt::LeftButton) {
        pressed_ = event->scenePosition();
        HoldKeys();
    }
    SettleKeys();
}

void InputBlockerArea::mouseDoubleClickEvent(QMouseEvent* event) {
    thread_.Check();
    // The first click of the two started what keeps the page busy, or is held here: neither is handed on.
    event->accept();
    pressed_.reset();
    if (!held_.empty())
        held_.pop_back();
    SettleKeys();
}

void InputBlockerArea::mouseReleaseEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    // A press that moved away is a drag, which is no click to hand on.
    if (pressed_ && Stayed(*pressed_, event->scenePosition()) && event->button() == Qt::LeftButton)
        held_.push_back(*pressed_);
    pressed_.reset();
    SettleKeys();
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
    const std::optional<QPointF> pressed = std::exchange(pressed_, std::nullopt);
    std::vector<QPointF> held = std::exchange(held_, {});
    std::shared_ptr<KeyHold> keys = std::exchange(keys_, nullptr);
    if (!scope_)
        return;
    // The keys follow the last of the clicks: those of a press still down follow its lift.
    const bool lifts = pressed && window();
    if (!held.empty())
        HandOn(this, *scope_, std::move(held), lifts ? keys : std::move(keys));
    if (lifts)
        new LiftAfterHiding(*this, *scope_, *window(), *pressed, std::move(keys));
}

void InputBlockerArea::HoldKeys() {
    if (!keys_ && window())
        keys_ = std::make_shared<KeyHold>(*window());
}

void InputBlockerArea::SettleKeys() {
    if (!pressed_ && held_.empty())
        keys_.reset();
}

void InputBlockerArea::TakeKeys(std::shared_ptr<KeyHold> older) {
    if (!older)
        return;
    if (keys_)
        keys_->TakeBefore(*older);
    else
        keys_ = std::move(older);
    SettleKeys();
}

void InputBlockerArea::HandOn(QPointer<InputBlockerArea> area, QQuickItem& scope, std::vector<QPointF> scenePositions,
                              std::shared_ptr<KeyHold> keys) {
    // Once the change is over: whatever hid the area may still be going on. The scope keeps the clicks, since the area
    // may go with what hid it, as a leaving overlay's does.
    // The keys typed behind the clicks go on once they have been replayed, or dropped.
    QTimer::singleShot(0, &scope,
                       [area, scope = QPointer(&scope), positions = std::move(scenePositions), keys]() mutable {
                           if (!scope)
                               return;
                           // Busy again: the area hands them on with its own once it hides.
                           if (area && area->isVisible()) {
                               if (area->holdsClicks_) {
                                   area->held_.insert(area->held_.begin(), positions.begin(), positions.end());
                                   area->TakeKeys(std::move(keys));
                               }
                               return;
                           }
                           for (const QPointF position : positions) {
                               if (scope)
                                   Replay(*scope, position);
                           }
                           keys.reset();
                       });
}

void InputBlockerArea::Replay(QQuickItem& scope, QPointF scenePosition) {
    QQuickWindow* const shown = scope.window();
    if (!shown)
        return;
    // Each click is judged where the page stands, laid out, after the one before: the page may not have placed yet
    // what it showed as the area hid, and the click before may have changed it, made it busy again, so that a blocker
    // that came with it holds the rest, or opened another page.
    DrawFrame(*shown);
    if (!LandsInScope(scope, scenePosition))
        return;
    const QPointF global = shown->mapToGlobal(scenePosition);
    QMouseEvent press(QEvent::MouseButtonPress, scenePosition, scenePosition, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(shown, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, scenePosition, scenePosition, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(shown, &release);
}

bool InputBlockerArea::LandsInScope(const QQuickItem& scope, QPointF scenePosition) {
    // What the page became meanwhile, such as a page pushed over it, must not get a click meant for the page.
    if (!scope.isVisible() || !scope.isEnabled() || !scope.window())
        return false;
    const QQuickItem* target = TargetAt(scope.window()->contentItem(), scenePosition);
    return target && scope.isAncestorOf(target);
}

} // namespace Korvid
