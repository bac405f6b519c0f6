#include "ui/theme/overlays/InputBlockerArea.h"

#include "ui/theme/focus/WindowFocus.h"
#include "ui/theme/overlays/PointerShield.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>

// Where a key that the window system reports enters Qt, exported for Qt's test library: a key handed on through it is
// delivered as one just typed is.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autoRepeat, ushort count);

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

/// What a busy page holds, in the order it came: the press that may become a click, the clicks, and behind each the
/// keys typed and the text that an input method gave, which go on after it, to what it focuses. While anything is
/// held no item sees a key and no shortcut takes one: which item a key is for, and whether it is a shortcut, is for
/// the focus that the clicks before it leave. A hold that its last owner lets go drops its clicks, which were for its
/// page, and hands its keys on to what has the focus once the event that let it go is over, as the page that closed
/// has gone; it holds what comes until then behind them, so that nothing overtakes them.
class InputBlockerArea::Hold : public QObject {
public:
    struct Step {
        /// Of every step of every hold, so that two holds merge in the order that their steps came.
        quint64 Order = 0;
        /// Of a click, in window coordinates; a step without one is an input event.
        std::optional<QPointF> Click;
        /// A click whose button is still down.
        bool IsPressed = false;
        std::unique_ptr<QEvent> Input;
    };

    static std::shared_ptr<Hold> Make(QQuickWindow& window) {
        auto* const hold = new Hold(window);
        // A hold goes with its window, which may go before the hold's owners let go of it.
        return {hold, [guard = QPointer(hold)](Hold*) {
                    if (guard)
                        guard->LetGo();
                }};
    }

    ~Hold() override { qApp->removeEventFilter(this); }

    void Press(QPointF scenePosition) {
        DropPress();
        steps_.push_back({++order_, scenePosition, true, nullptr});
    }
    std::optional<QPointF> PressedAt() const {
        const auto press = std::ranges::find_if(steps_, &Step::IsPressed);
        return press == steps_.end() ? std::nullopt : press->Click;
    }
    /// Makes the press a click, unless it moved away, which is a drag, or was of another button.
    void Lift(QPointF scenePosition, bool isLeft) {
        const auto press = std::ranges::find_if(steps_, &Step::IsPressed);
        if (press == steps_.end())
            return;
        if (isLeft && Stayed(*press->Click, scenePosition))
            press->IsPressed = false;
        else
            steps_.erase(press);
    }
    void DropPress() {
        std::erase_if(steps_, [](const Step& step) { return step.IsPressed; });
    }
    void DropLastClick() {
        const auto click = std::ranges::find_if(steps_.rbegin(), steps_.rend(),
                                                [](const Step& step) { return step.Click.has_value(); });
        if (click != steps_.rend())
            steps_.erase(std::next(click).base());
    }
    bool HoldsClicks() const {
        return std::ranges::any_of(steps_, [](const Step& step) { return step.Click.has_value(); });
    }

    /// Moves the press still down and all that came after it into a hold of their own, which waits for its lift.
    std::shared_ptr<Hold> SplitAtPress() {
        const auto press = std::ranges::find_if(steps_, &Step::IsPressed);
        if (press == steps_.end() || !window_)
            return nullptr;
        std::shared_ptr<Hold> rest = Make(*window_);
        std::move(press, steps_.end(), std::back_inserter(rest->steps_));
        steps_.erase(press, steps_.end());
        return rest;
    }
    void Merge(Hold& other) {
        std::vector<Step> merged;
        merged.reserve(steps_.size() + other.steps_.size());
        std::ranges::merge(std::make_move_iterator(steps_.begin()), std::make_move_iterator(steps_.end()),
                           std::make_move_iterator(other.steps_.begin()), std::make_move_iterator(other.steps_.end()),
                           std::back_inserter(merged), {}, &Step::Order, &Step::Order);
        steps_ = std::move(merged);
        other.steps_.clear();
    }
    std::optional<Step> TakeFirst() {
        if (steps_.empty())
            return std::nullopt;
        Step first = std::move(steps_.front());
        steps_.erase(steps_.begin());
        return first;
    }
    void PutFirst(Step step) { steps_.insert(steps_.begin(), std::move(step)); }

    /// Hands an input event on as the window system does, so that it meets the focus as it stands now.
    void Send(QEvent& input) {
        if (!window_)
            return;
        ++sending_;
        const auto sent = qScopeGuard([] { --sending_; });
        if (input.type() == QEvent::InputMethod) {
            if (QQuickItem* const focused = WindowFocus::ItemOf(window_))
                QCoreApplication::sendEvent(focused, &input);
            return;
        }
        // Through the window system's own entry, so that the key is offered to the focused item as a shortcut, meets
        // the window's shortcuts if it does not take it, and reaches the items otherwise, once, as a key just typed.
        const auto& key = static_cast<const QKeyEvent&>(input);
        qt_handleKeyEvent(window_, key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                          static_cast<ushort>(key.count()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // What a hold hands on is not held again, by this hold or by a newer one: it came before their clicks.
        if (sending_ > 0 || !window_)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (watched != window_ || !event->spontaneous())
                return false;
            // The key is no shortcut for now, nor does the item that has the focus yet hear of it: it comes on as a
            // press, which is held, and is offered as a shortcut as it goes on.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // As typed, not as the window hands it to its items.
            if (watched != window_ || !event->spontaneous())
                return false;
            break;
        case QEvent::InputMethod:
            // An input method gives its text to the item with the focus, not through the window.
            if (!watched->isQuickItemType() || watched != WindowFocus::ItemOf(window_))
                return false;
            break;
        default:
            return false;
        }
        steps_.push_back({++order_, std::nullopt, false, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    explicit Hold(QQuickWindow& window) : QObject(&window), window_(&window) { qApp->installEventFilter(this); }

    void LetGo() {
        std::erase_if(steps_, [](const Step& step) { return !step.Input; });
        if (steps_.empty() || !window_) {
            delete this;
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                while (std::optional<Step> step = TakeFirst())
                    Send(*step->Input);
                delete this;
            },
            Qt::QueuedConnection);
    }

    static inline quint64 order_ = 0;
    static inline int sending_ = 0;
    QPointer<QQuickWindow> window_;
    std::vector<Step> steps_;
};

/// Waits on the window for the lift of a press that the area took before it hid: hiding took the area's grab, so no
/// item would see the release, and the press would be lost. The lift is the click's end, so it is handed on then, as
/// the area's own clicks are, with what was typed behind it; the release itself goes on to the window, which finishes
/// its own account of the press. Lives with the scope, since the area may go with what hid it.
class InputBlockerArea::LiftAfterHiding : public QObject {
public:
    LiftAfterHiding(InputBlockerArea& area, QQuickItem& scope, QWindow& window, std::shared_ptr<Hold> hold)
        : QObject(&scope), area_(&area), scope_(&scope), window_(&window), hold_(std::move(hold)) {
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
        hold_->Lift(released, true);
        if (hold_->HoldsClicks() && scope_) {
            if (area_ && area_->isVisible()) {
                // Busy again: the area hands it on with the rest.
                if (area_->holdsClicks_)
                    area_->Take(std::move(hold_));
            } else {
                HandOn(area_, *scope_, std::move(hold_));
            }
        }
        Done();
    }

    void Done() {
        if (window_)
            window_->removeEventFilter(this);
        hold_.reset();
        deleteLater();
    }

    QPointer<InputBlockerArea> area_;
    QPointer<QQuickItem> scope_;
    QPointer<QWindow> window_;
    std::shared_ptr<Hold> hold_;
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
    if (!holds)
        hold_.reset();
    Q_EMIT holdsClicksChanged();
}

void InputBlockerArea::mousePressEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    if (hold_)
        hold_->DropPress();
    if (holdsClicks_ && event->button() == Qt::LeftButton && window()) {
        if (!hold_)
            hold_ = Hold::Make(*window());
        hold_->Press(event->scenePosition());
    }
    LetGoIfNoClick();
}

void InputBlockerArea::mouseDoubleClickEvent(QMouseEvent* event) {
    thread_.Check();
    // The first click of the two started what keeps the page busy, or is held here: neither is handed on.
    event->accept();
    if (hold_) {
        hold_->DropPress();
        hold_->DropLastClick();
    }
    LetGoIfNoClick();
}

void InputBlockerArea::mouseReleaseEvent(QMouseEvent* event) {
    thread_.Check();
    event->accept();
    if (hold_)
        hold_->Lift(event->scenePosition(), event->button() == Qt::LeftButton);
    LetGoIfNoClick();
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
    std::shared_ptr<Hold> hold = std::exchange(hold_, nullptr);
    if (!scope_ || !hold)
        return;
    // What came from a press still down on follows its lift.
    const std::optional<QPointF> pressed = hold->PressedAt();
    std::shared_ptr<Hold> lift = pressed && window() ? hold->SplitAtPress() : nullptr;
    if (hold->HoldsClicks())
        HandOn(this, *scope_, std::move(hold));
    if (lift)
        new LiftAfterHiding(*this, *scope_, *window(), std::move(lift));
}

void InputBlockerArea::Take(std::shared_ptr<Hold> older) {
    if (hold_)
        hold_->Merge(*older);
    else
        hold_ = std::move(older);
    LetGoIfNoClick();
}

void InputBlockerArea::LetGoIfNoClick() {
    if (hold_ && !hold_->HoldsClicks())
        hold_.reset();
}

void InputBlockerArea::HandOn(QPointer<InputBlockerArea> area, QQuickItem& scope, std::shared_ptr<Hold> hold) {
    // Once the change is over: whatever hid the area may still be going on. The scope keeps the clicks, since the area
    // may go with what hid it, as a leaving overlay's does; if the scope goes first, the hold lets its keys go.
    QTimer::singleShot(0, &scope, [area, scope = QPointer(&scope), hold = std::move(hold)]() mutable {
        Play(area, scope, std::move(hold));
    });
}

void InputBlockerArea::Play(QPointer<InputBlockerArea> area, QPointer<QQuickItem> scope, std::shared_ptr<Hold> hold) {
    while (std::optional<Hold::Step> step = hold->TakeFirst()) {
        if (!step->Click) {
            hold->Send(*step->Input);
            continue;
        }
        // Busy again, now or since the click before: the area hands the rest on with its own once it hides.
        if (area && area->isVisible()) {
            if (!area->holdsClicks_)
                continue;
            hold->PutFirst(std::move(*step));
            area->Take(std::move(hold));
            return;
        }
        if (scope)
            Replay(*scope, *step->Click);
    }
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
