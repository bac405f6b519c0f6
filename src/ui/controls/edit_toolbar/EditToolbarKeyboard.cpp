#include "ui/controls/edit_toolbar/EditToolbarKeyboard.h"

#include "foundation/services/Service.h"
#include "ui/theme/focus/FocusKeeper.h"
#include "ui/theme/focus/UserFocus.h"
#include "ui/theme/focus/WindowFocus.h"

#include <QKeyEvent>

namespace Korvid {

EditToolbarKeyboard::EditToolbarKeyboard(QObject* parent) : QObject(parent) {}

EditToolbarKeyboard::~EditToolbarKeyboard() {
    if (window_)
        window_->removeEventFilter(this);
}

bool EditToolbarKeyboard::HoldsKeyboard() {
    return moving_ || holder_;
}

void EditToolbarKeyboard::SetActive(bool active) {
    thread_.Check();
    if (active_ == active)
        return;
    active_ = active;
    if (window_)
        window_->removeEventFilter(this);
    window_ = active && toolbar_ ? toolbar_->window() : nullptr;
    // Installed when the toolbar comes, so that it sees Tab before the filter of an overlay that opened earlier.
    if (window_)
        window_->installEventFilter(this);
    if (!active && holder_ == this) {
        // The edit ended from a button: the focus rests at its input, from which Tab goes on to the next field. Where
        // the input went with its page, the keyboard goes on where Tab from the input would have.
        const QPointer<QQuickItem> input = input_;
        const QPointer<QQuickItem> after = Following();
        Release(true, false);
        FocusKeeper* const keeper = FocusKeeper::Of(toolbar_ ? toolbar_->window() : nullptr);
        if (input && input->isVisible() && input->isEnabled() && keeper)
            keeper->Rest(*input);
        else if (after && after->isVisible() && after->isEnabled())
            after->forceActiveFocus(Qt::TabFocusReason);
        // Only now may the toolbar go off, with the focus no longer on it; queued, since `active` follows that too.
        QMetaObject::invokeMethod(this, &EditToolbarKeyboard::holdsKeysChanged, Qt::QueuedConnection);
    }
    Q_EMIT activeChanged();
}

bool EditToolbarKeyboard::eventFilter(QObject*, QEvent* event) {
    thread_.Check();
    if (event->type() != QEvent::KeyPress || !active_ || !toolbar_)
        return false;
    const auto& press = static_cast<QKeyEvent&>(*event);
    if (press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    if (press.key() == Qt::Key_Backtab)
        return MoveFocus(false);
    if (press.key() == Qt::Key_Tab)
        return MoveFocus(!press.modifiers().testFlag(Qt::ShiftModifier));
    return false;
}

bool EditToolbarKeyboard::MoveFocus(bool forward) {
    QQuickItem* const focus = WindowFocus::ItemOf(window_);
    const QList<QQuickItem*> stops = Stops();
    if (!focus || stops.isEmpty())
        return false;
    const qsizetype at = stops.indexOf(focus);
    if (at < 0) {
        // Only the way forward from the input leads onto the toolbar.
        if (!forward || toolbar_->isAncestorOf(focus))
            return false;
        input_ = focus;
        after_ = NextOutside(focus);
        edit_ = Service::EditService.IsSet() ? Service::EditService->CurrentEdit() : nullptr;
        holder_ = this;
        Q_EMIT holdsKeysChanged();
        focusMoves_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &EditToolbarKeyboard::OnFocusMoved);
        MoveTo(stops.first(), true);
        return true;
    }
    if (!forward && at == 0) {
        if (!input_)
            return false;
        MoveTo(input_, false);
    } else if (!forward) {
        MoveTo(stops[at - 1], false);
    } else if (at + 1 < stops.size()) {
        MoveTo(stops[at + 1], true);
    } else {
        // Past the last button: the edit ends before what follows the input takes the keys, which may be an edit too.
        const QPointer<QQuickItem> after = input_ || after_ ? Following() : NextOutside(focus);
        Release(true);
        if (after)
            after->forceActiveFocus(Qt::TabFocusReason);
    }
    return true;
}

QList<QQuickItem*> EditToolbarKeyboard::Stops() const {
    QList<QQuickItem*> stops;
    const auto collect = [&](const auto& self, QQuickItem* item) -> void {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (item->activeFocusOnTab())
            stops << item;
        for (QQuickItem* child : item->childItems())
            self(self, child);
    };
    if (toolbar_)
        collect(collect, toolbar_);
    return stops;
}

QQuickItem* EditToolbarKeyboard::NextOutside(QQuickItem* item) const {
    QQuickItem* next = item->nextItemInFocusChain(true);
    for (int steps = 0; next && next != item && toolbar_->isAncestorOf(next) && steps < 1000; ++steps)
        next = next->nextItemInFocusChain(true);
    return next == item ? nullptr : next;
}

QQuickItem* EditToolbarKeyboard::Following() {
    if (!input_)
        return after_;
    QQuickItem* const covered = standsInFor_;
    const bool hidden = covered && !covered->isVisible() && covered->parentItem() && covered->parentItem()->isVisible();
    if (hidden)
        covered->setVisible(true);
    QQuickItem* const next = NextOutside(input_);
    // Shown only for a stop of its own: the toolbar stays over it when Tab goes on to another field.
    if (hidden && !(next && covered->isAncestorOf(next)))
        covered->setVisible(false);
    return next;
}

void EditToolbarKeyboard::MoveTo(QQuickItem* item, bool forward) {
    moving_ = true;
    item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    moving_ = false;
}

void EditToolbarKeyboard::OnFocusMoved() {
    QQuickItem* const focus = WindowFocus::ItemOf(window_);
    // In the background the window's items have no active focus, and the button gets it back on return.
    if (moving_ || !toolbar_ || (focus && toolbar_->isAncestorOf(focus)) || (window_ && UserFocus::IsAway(*window_)))
        return;
    // A button that turned itself off, as Clear does once the text is gone, lets its focus fall to nothing.
    if (active_ && (!focus || focus == window_->contentItem())) {
        if (const QList<QQuickItem*> stops = Stops(); !stops.isEmpty()) {
            MoveTo(stops.first(), true);
            return;
        }
    }
    Release(focus != input_);
}

void EditToolbarKeyboard::Release(bool endEdit, bool announce) {
    disconnect(focusMoves_);
    const std::shared_ptr<IEditWithToolbarSupport> edit = edit_.lock();
    input_ = nullptr;
    after_ = nullptr;
    edit_.reset();
    if (holder_ == this) {
        holder_ = nullptr;
        if (announce)
            Q_EMIT holdsKeysChanged();
    }
    if (endEdit && edit)
        edit->DoneButtonClicked();
}

} // namespace Korvid
