#include "ui/theme/focus/FocusKeeper.h"

#include "ui/theme/focus/FocusArea.h"
#include "ui/theme/focus/KeyboardUse.h"
#include "ui/theme/focus/UserFocus.h"
#include "ui/theme/focus/WindowFocus.h"
#include "ui/theme/overlays/OverlayView.h"

#include <QAccessible>
#include <QEventPoint>
#include <QKeyEvent>
#include <QPointerEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <algorithm>

namespace Korvid {
namespace {

/// Enough to find the opener of a popup that opened another.
constexpr std::size_t HistoryLength = 16;
/// More Tab stops than any page has.
constexpr int MostStops = 1000;

/// The dialog or popup that holds the item, if it lies in one.
OverlayView* OverlayAround(const QQuickItem* item) {
    for (auto* ancestor = const_cast<QQuickItem*>(item); ancestor; ancestor = ancestor->parentItem()) {
        if (auto* overlay = qobject_cast<OverlayView*>(ancestor))
            return overlay;
    }
    return nullptr;
}

/// Whether the item lies in one of Qt Quick's own popups, such as a picker's flyout.
bool IsInQuickPopup(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool IsLeaving(const QQuickItem* item) {
    const OverlayView* const overlay = OverlayAround(item);
    return overlay && overlay->IsLeaving();
}

/// The dialog or popup that keeps the keyboard to itself: the one that has the focus, else the top one open, also when
/// the focus fell beside it. Overlays are layers of the window's content.
OverlayView* DialogOf(const QQuickWindow& window) {
    if (OverlayView* const holder = OverlayAround(WindowFocus::ItemOf(&window)); holder && !holder->IsLeaving())
        return holder;
    OverlayView* top = nullptr;
    qreal topZ = 0;
    for (QQuickItem* const layer : window.contentItem()->childItems()) {
        for (QQuickItem* const child : layer->childItems()) {
            auto* const dialog = qobject_cast<OverlayView*>(child);
            if (dialog && dialog->isVisible() && dialog->TakesFocus() && !dialog->IsLeaving() &&
                (!top || layer->z() >= topZ)) {
                top = dialog;
                topZ = layer->z();
            }
        }
    }
    return top;
}

/// Within a screen that shows nothing, as one that another replaced while it fades in, or one that is still to fade in.
bool IsFadedOut(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (qFuzzyIsNull(item->opacity()))
            return true;
    }
    return false;
}

bool IsTextInput(const QQuickItem* item) {
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// A browser beside a page's own controls, where the page lands only if it has nothing else. A page that is about
/// what its web view shows says so (`isPageContent: true` on the view), and its browser is a control like any other.
bool IsBrowser(const QQuickItem* item) {
    return item->inherits("QQuickWebEngineView") &&
           !(item->parentItem() && item->parentItem()->property("isPageContent").toBool());
}

/// Within a browser, whatever page it belongs to.
bool IsInBrowser(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickWebEngineView"))
            return true;
    }
    return false;
}

/// Part of a page's frame rather than what the page is about (its back or close button, the assistant), as its first
/// Tab stops often are: `isPageFrame: true`.
bool IsPageFrame(const QQuickItem* item) {
    return item->property("isPageFrame").toBool();
}

/// Part of a view that its host discarded, as a page's update does with a footer that the page no longer has: it is
/// hidden until it is deleted.
bool IsDiscarded(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->property("isDiscarded").toBool())
            return true;
    }
    return false;
}

/// The visible item within that says the page's state, as the first title of a record's header.
QQuickItem* PageState(QQuickItem* within) {
    for (QQuickItem* const child : within->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property("isPageState").toBool())
            return child;
        if (QQuickItem* const inner = PageState(child))
            return inner;
    }
    return nullptr;
}

/// The uppermost control that Tab reaches under the point of the window, if any.
QQuickItem* ControlAt(QQuickItem* within, QPointF point) {
    // The uppermost first: the higher z, and of equal z the later one.
    QList<QQuickItem*> children = within->childItems();
    std::ranges::reverse(children);
    for (qsizetype index = 1; index < children.size(); ++index) {
        for (qsizetype at = index; at > 0 && children[at - 1]->z() < children[at]->z(); --at)
            std::swap(children[at - 1], children[at]);
    }
    for (QQuickItem* const item : children) {
        if (!item->isVisible() || !item->isEnabled())
            continue;
        const QPointF local = item->mapFromScene(point);
        if (item->clip() && !item->contains(local))
            continue;
        if (QQuickItem* const inner = ControlAt(item, point))
            return inner;
        if (item->activeFocusOnTab() && item->contains(local))
            return item;
    }
    return nullptr;
}

/// Asks every scroll view around the item (an `AppScrollView`, which has `reveal`), the innermost first, to bring it
/// into view.
void Reveal(QQuickItem* item) {
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->metaObject()->indexOfMethod("reveal(QVariant)") >= 0)
            QMetaObject::invokeMethod(ancestor, "reveal", Q_ARG(QVariant, QVariant::fromValue(item)));
    }
}

} // namespace

FocusKeeper::FocusKeeper(QQuickWindow& window) : QObject(&window), window_(window), keyboard_(KeyboardUse::Of(window)) {
    connect(&window_, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::OnFocusChanged);
    connect(&window_, &QQuickWindow::afterAnimating, this, &FocusKeeper::Retry);
    window_.installEventFilter(this);
}

FocusKeeper* FocusKeeper::Of(QQuickWindow* window) {
    return window ? window->findChild<FocusKeeper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FocusKeeper::Shown(FocusArea& area) {
    thread_.Check();
    std::erase_if(areas_, [&](const QPointer<FocusArea>& other) { return !other || other == &area; });
    areas_.emplace_back(&area);
    // At once, while the page it replaces or comes to cover still holds the focus: that page loses it the moment it is
    // covered or goes, to nothing, which a screen reader would announce before the page that came.
    Land(area.Item());
    // And once more, queued: the binding that shows the page is still being evaluated, and whatever shows it may yet
    // move the focus, or give the page its controls.
    QMetaObject::invokeMethod(
        this, [this, item = QPointer<QQuickItem>(area.Item())] { Land(item); }, Qt::QueuedConnection);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        isPointerHeld_ = true;
        ++presses_;
        // A button takes no focus on a click, yet what it does counts as the user's last act on its page, as the
        // focus would.
        if (auto* const press = static_cast<QPointerEvent*>(event); press->pointCount() > 0) {
            if (QQuickItem* const pressed = ControlAt(window_.contentItem(), press->point(0).scenePosition()))
                NoteLastInArea(pressed);
        }
        break;
    case QEvent::KeyPress:
        if (MovesOnFromItself(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The filter sees the release before the items do, and an item may take the focus only as it is released, as
        // an editor in a scroll view does, since the press may yet turn into a flick: the pointer counts as held until
        // the release has been delivered, unless another press came meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, press = presses_] {
                if (press == presses_)
                    isPointerHeld_ = false;
            },
            Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool FocusKeeper::MovesOnFromItself(const QKeyEvent& key) {
    const bool isBacktab =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier);
    if ((key.key() != Qt::Key_Tab && !isBacktab) || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Qt Quick moves on from the nearest Tab stop around the item with the focus, else from the window's start: an
    // item that the keeper gave the focus although Tab never stops at it, as a page's state, would send the next Tab
    // to the window's first control. It goes on from the item itself, in its page's order.
    QQuickItem* const item = WindowFocus::ItemOf(&window_);
    // An input takes its own keys, and a popup of Qt Quick keeps them.
    if (!item || item == window_.contentItem() || IsTextInput(item) || IsInQuickPopup(item))
        return false;
    for (const QQuickItem* around = item; around && around != window_.contentItem(); around = around->parentItem()) {
        if (around->activeFocusOnTab())
            return false;
    }
    QQuickItem* const next = item->nextItemInFocusChain(!isBacktab);
    if (!next || next == item || next == window_.contentItem())
        return false;
    next->forceActiveFocus(isBacktab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void FocusKeeper::Discarded(QQuickItem& view) {
    thread_.Check();
    QQuickItem* const area = AreaOf(&view);
    const auto entry = std::ranges::find_if(lastInArea_, [&](const auto& other) { return other.first == area; });
    if (!area || entry == lastInArea_.end() || !entry->second ||
        !(entry->second == &view || view.isAncestorOf(entry->second)))
        return;
    QQuickItem* const focused = WindowFocus::ItemOf(&window_);
    if (!focused || focused != landed_ || !area->isAncestorOf(focused))
        return;
    // Once the update has been applied, so that the state says what the action did.
    QMetaObject::invokeMethod(
        this,
        [this, area = QPointer<QQuickItem>(area), landed = landed_] {
            if (!area || !landed || landed != WindowFocus::ItemOf(&window_) || DialogOf(window_))
                return;
            if (QQuickItem* const state = PageState(area); state && IsUsable(state))
                Give(state);
        },
        Qt::QueuedConnection);
}

void FocusKeeper::Updated(QQuickItem& item) {
    thread_.Check();
    QQuickItem* const area = AreaOf(&item);
    if (!area || area != awaited_ || FocusArea::IsUpdatingWithin(*area))
        return;
    awaited_ = nullptr;
    Land(area);
}

void FocusKeeper::Rest(QQuickItem& input) {
    thread_.Check();
    QQuickItem* rest = input.findChild<QQuickItem*>(u"focusRest"_s, Qt::FindDirectChildrenOnly);
    if (!rest) {
        QQmlEngine* const engine = qmlEngine(&input);
        if (!engine)
            return input.setFocus(false, Qt::OtherFocusReason);
        QQmlComponent component(engine, QUrl(u"qrc:/qt/qml/Tambrel/Theme/FocusRest.qml"_s));
        rest = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"input"_s, QVariant::fromValue(&input)}}, qmlContext(&input)));
        if (!rest)
            return input.setFocus(false, Qt::OtherFocusReason);
        rest->setObjectName(u"focusRest"_s);
        QQmlEngine::setObjectOwnership(rest, QQmlEngine::CppOwnership);
        rest->setParent(&input);
    }
    rest->forceActiveFocus(Qt::OtherFocusReason);
}

void FocusKeeper::OnFocusChanged() {
    thread_.Check();
    for (const QMetaObject::Connection& watch : std::exchange(watches_, {}))
        disconnect(watch);
    if (WindowFocus::IsClosing(window_))
        return;
    QQuickItem* const item = WindowFocus::ItemOf(&window_);
    // A window in the background has no active focus, and Qt Quick gives it back to the same item as the window comes
    // to the front: that focus has neither fallen to nothing nor moved, and the view stays where the user left it.
    if (UserFocus::IsAway(window_)) {
        isAway_ = true;
        return;
    }
    const bool isBack = std::exchange(isAway_, false) && item == focused_;
    focused_ = item;
    if (item && item != window_.contentItem()) {
        // Qt Quick leaves the focus with an item that hides or is disabled, where no one sees or reaches it.
        watches_.push_back(connect(item, &QQuickItem::visibleChanged, this, &FocusKeeper::OnFocusedItemChanged));
        watches_.push_back(connect(item, &QQuickItem::enabledChanged, this, &FocusKeeper::OnFocusedItemChanged));
    }
    // A pressed item stays where it is: the content would otherwise move away between press and release.
    if (item && !isPointerHeld_ && !isBack)
        Reveal(item);
    // Qt Quick gives the focus back for the window's activation, for which a control shows no ring.
    if (isBack && item && item->metaObject()->indexOfProperty("focusReason") >= 0)
        item->setProperty("focusReason", keyboard_.IsOn() ? Qt::TabFocusReason : Qt::OtherFocusReason);
    isFocusBeforeFadeIn_ = item && (!item->isVisible() || IsFadedOut(item)) && !IsInLeavingArea(item);
    // A page that gives its input the focus before it shows, as a search page does, keeps it for when it shows.
    if (IsSomething(item) && !item->isVisible() && item->isEnabled())
        return;
    OnFocusedItemChanged();
}

void FocusKeeper::OnFocusedItemChanged() {
    if (WindowFocus::IsClosing(window_))
        return;
    QQuickItem* const item = WindowFocus::ItemOf(&window_);
    if (!HasFocusOnSomething())
        return QueueRecovery();
    if (item != landed_)
        landed_ = nullptr;
    if (!history_.empty() && history_.back() == item)
        return;
    std::erase_if(history_, [&](const QPointer<QQuickItem>& other) { return !other || other == item; });
    history_.emplace_back(item);
    if (history_.size() > HistoryLength)
        history_.pop_front();
    // What the keeper gives is none of the user's doing; the user's own focus ends the wait for a page's update.
    if (!isGiving_) {
        NoteLastInArea(item);
        awaited_ = nullptr;
    }
    // Someone gave the focus elsewhere: a page that is still to get it no longer does.
    if (item != fallback_) {
        pending_ = nullptr;
        fallback_ = nullptr;
    }
}

void FocusKeeper::QueueRecovery() {
    // Queued: on the way from one item to the next, the focus often passes over nothing.
    if (!std::exchange(isRecoveryQueued_, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                isRecoveryQueued_ = false;
                Recover();
            },
            Qt::QueuedConnection);
    }
}

void FocusKeeper::Recover(bool fadedOut) {
    if (!fadedOut && HasFocusOnSomething())
        return;
    // The open dialog keeps it; else the page that came last, where the user works, unless it has nothing to take it.
    OverlayView* const dialog = DialogOf(window_);
    QQuickItem* const area = dialog ? dialog : NewestArea();
    // Whatever the page shows may yet go with its update, and the focus would move twice.
    if (!dialog && area && FocusArea::IsUpdatingWithin(*area)) {
        awaited_ = area;
        return;
    }
    if (QQuickItem* const state = dialog ? nullptr : StateAfterUpdate(area)) {
        Give(state);
        return;
    }
    if (QQuickItem* const earlier = FromHistory(area)) {
        Give(earlier);
        return;
    }
    if (area && FirstStop(area))
        return GiveFirstStop(area);
    if (QQuickItem* const earlier = dialog ? nullptr : FromHistory(nullptr)) {
        Give(earlier);
        return;
    }
    pending_ = area;
}

void FocusKeeper::Land(QQuickItem* area) {
    if (!area || !area->isVisible())
        return;
    QQuickItem* const current = WindowFocus::ItemOf(&window_);
    // Already there, or a dialog over the page keeps it; when the dialog closes it gives it back.
    const OverlayView* const dialog = DialogOf(window_);
    if ((HasFocusOnSomething() && area->isAncestorOf(current)) || (dialog && !dialog->isAncestorOf(area)))
        return;
    // The page that comes back updates first, as a completed order's page, whose footer loses the action that the user
    // took: the focus stays where it was until then, and moves once, to where the update leaves it.
    if (FocusArea::IsUpdatingWithin(*area)) {
        awaited_ = area;
        return;
    }
    if (QQuickItem* const state = StateAfterUpdate(area)) {
        Give(state);
        return;
    }
    if (QQuickItem* const earlier = FromHistory(area)) {
        Give(earlier);
    } else {
        GiveFirstStop(area);
    }
    landed_ = WindowFocus::ItemOf(&window_);
}

void FocusKeeper::Retry() {
    // Nothing tells of a fade that an item's screen goes through; each frame does. A screen that fades in has begun
    // to show by the next frame, one that has faded out still shows nothing. One that gave the focus away before it
    // began to show, as a page gives its search box the focus as it is made, may wait longer for its fade to begin.
    QQuickItem* const item = WindowFocus::ItemOf(&window_);
    const bool isFadedOut = item && IsFadedOut(item);
    isFocusBeforeFadeIn_ = isFocusBeforeFadeIn_ && item && (!item->isVisible() || isFadedOut);
    if (isFadedOut && !isFocusBeforeFadeIn_) {
        if (std::exchange(fadedFocus_, item) == item) {
            fadedFocus_ = nullptr;
            Recover(true);
        }
    } else {
        fadedFocus_ = nullptr;
    }
    // In the background the window's items have no active focus; a page waits for its controls until it is back.
    if (!pending_ || UserFocus::IsAway(window_))
        return;
    // Gone, or the user went elsewhere.
    if (!pending_->isVisible() || !pending_->isEnabled() || (fallback_ && WindowFocus::ItemOf(&window_) != fallback_)) {
        pending_ = nullptr;
        fallback_ = nullptr;
        return;
    }
    if (FirstStop(pending_) != fallback_)
        GiveFirstStop(pending_);
}

void FocusKeeper::GiveFirstStop(QQuickItem* area) {
    QQuickItem* const stop = FirstStop(area);
    if (stop && !Give(stop))
        return;
    // Only its frame or a browser so far, or nothing at all: the page's own controls may still come.
    if (!stop || IsPageFrame(stop) || IsBrowser(stop)) {
        pending_ = area;
        fallback_ = stop;
    }
}

bool FocusKeeper::IsSomething(const QQuickItem* item) const {
    if (!item || item == window_.contentItem())
        return false;
    if (item->activeFocusOnTab() || IsTextInput(item) || item->property("isFocusRest").toBool())
        return true;
    // Else what assistive tools see of the item, such as a menu's row that the arrows reach: a plain item, a focus
    // scope or a pane is read as nothing focused.
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
    if (!accessible)
        return false;
    switch (accessible->role()) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Window:
    case QAccessible::Grouping:
        return false;
    default:
        return true;
    }
}

bool FocusKeeper::HasFocusOnSomething() const {
    QQuickItem* const item = WindowFocus::ItemOf(&window_);
    return IsSomething(item) && item->isVisible() && item->isEnabled();
}

bool FocusKeeper::IsUsable(QQuickItem* item) const {
    return item && item->window() == &window_ && item->isVisible() && item->isEnabled() && IsSomething(item) &&
           !IsLeaving(item) && !IsFadedOut(item);
}

QQuickItem* FocusKeeper::FromHistory(const QQuickItem* within) const {
    for (auto earlier = history_.rbegin(); earlier != history_.rend(); ++earlier) {
        // A page's frame or a browser had it only for want of anything else.
        if (IsUsable(*earlier) && (!within || within->isAncestorOf(*earlier)) && !IsPageFrame(*earlier) &&
            !IsBrowser(*earlier))
            return *earlier;
    }
    return nullptr;
}

void FocusKeeper::NoteLastInArea(QQuickItem* item) {
    std::erase_if(lastInArea_, [](const auto& entry) { return !entry.first; });
    QQuickItem* const area = AreaOf(item);
    if (!area)
        return;
    const auto entry = std::ranges::find_if(lastInArea_, [&](const auto& other) { return other.first == area; });
    if (entry == lastInArea_.end())
        lastInArea_.emplace_back(area, item);
    else
        entry->second = item;
}

QQuickItem* FocusKeeper::AreaOf(const QQuickItem* item) const {
    for (const QPointer<FocusArea>& area : areas_) {
        if (area && area->Item() && area->Item()->isAncestorOf(item))
            return area->Item();
    }
    return nullptr;
}

QQuickItem* FocusKeeper::StateAfterUpdate(const QQuickItem* area) const {
    if (!area)
        return nullptr;
    const auto entry = std::ranges::find_if(lastInArea_, [&](const auto& other) { return other.first == area; });
    // Gone from the page: deleted, taken out of it, or discarded and hidden until it is deleted.
    if (entry == lastInArea_.end() ||
        (entry->second && area->isAncestorOf(entry->second) && !IsDiscarded(entry->second)))
        return nullptr;
    QQuickItem* const state = PageState(const_cast<QQuickItem*>(area));
    return state && IsUsable(state) ? state : nullptr;
}

QQuickItem* FocusKeeper::DeclaredFocus(QQuickItem* within) const {
    for (QQuickItem* const child : within->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->hasFocus() && IsUsable(child) && !IsPageFrame(child) && !IsBrowser(child))
            return child;
        if (QQuickItem* const inner = DeclaredFocus(child))
            return inner;
    }
    return nullptr;
}

QQuickItem* FocusKeeper::FirstStop(QQuickItem* within) const {
    // What the page itself gave the focus to as it was made, such as its search box.
    if (QQuickItem* const declared = DeclaredFocus(within))
        return declared;
    QQuickItem* input = nullptr;
    QQuickItem* frame = nullptr;
    QQuickItem* browser = nullptr;
    QQuickItem* next = within;
    for (int count = 0; count < MostStops; ++count) {
        next = next->nextItemInFocusChain(true);
        if (!next || next == within || !within->isAncestorOf(next))
            break;
        if (!IsUsable(next))
            continue;
        // An input is what a page is about only if it has nothing else, and then it gets the focus at rest.
        if (IsTextInput(next)) {
            input = input ? input : next;
            continue;
        }
        if (IsBrowser(next)) {
            browser = browser ? browser : next;
            continue;
        }
        if (!IsPageFrame(next))
            return next;
        frame = frame ? frame : next;
    }
    return input ? input : frame ? frame : browser;
}

bool FocusKeeper::IsInLeavingArea(const QQuickItem* item) const {
    return std::ranges::any_of(areas_, [&](const QPointer<FocusArea>& area) {
        return area && !area->IsShown() && area->Item() && area->Item()->isAncestorOf(item);
    });
}

QQuickItem* FocusKeeper::NewestArea() const {
    QQuickItem* newest = nullptr;
    quint64 order = 0;
    for (const QPointer<FocusArea>& area : areas_) {
        if (area && area->IsShown() && area->Item() && area->Item()->isVisible() && area->ShownOrder() > order) {
            newest = area->Item();
            order = area->ShownOrder();
        }
    }
    return newest;
}

bool FocusKeeper::Give(QQuickItem* item) {
    pending_ = nullptr;
    fallback_ = nullptr;
    // A dialog keeps the keyboard to itself, and so does one of Qt Quick's popups, which gives it back as it closes:
    // nothing beneath either takes the focus from it.
    if (const OverlayView* const dialog = DialogOf(window_); dialog && !dialog->isAncestorOf(item))
        return false;
    if (IsInQuickPopup(WindowFocus::ItemOf(&window_)))
        return false;
    // Already there: the user may be typing into it, and resting it would swallow their keys.
    if (item == WindowFocus::ItemOf(&window_))
        return true;
    // An input that got the focus again would begin an edit, or take back the Escape that left it: it rests.
    const QScopedValueRollback giving(isGiving_, true);
    if (IsTextInput(item)) {
        Rest(*item);
        return true;
    }
    // With the keys, the ring shows where the focus went, as after Tab; after a tap it would only be in the way. A
    // browser that Tab reaches puts its focus on its page's first link, which may stand at the page's foot, where a
    // screen reader would then begin to read: given the focus otherwise, it keeps the one that its page chose, or
    // its document has it.
    item->forceActiveFocus(keyboard_.IsOn() && !IsInBrowser(item) ? Qt::TabFocusReason : Qt::OtherFocusReason);
    return true;
}

} // namespace Korvid
