/*
 * Keeps the modal pages in a stack whose last entry is the page on top, and shows each in an
 * overlay under the root view. Pushes and closes change the stack under modalMutex_ and let it go
 * before they wait for an animation, so that the next change need not wait for one. After a
 * change, ApplyPageSettings puts the new top page's settings in force. Popups are left to a
 * PopupManager, and the back button is offered to the open popup first.
 */
#include "ui/theme/overlays/NavigationHelper.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/display/KeepScreenOn.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/ModalPage.h"
#include "ui/theme/overlays/Overlay.h"
#include "ui/theme/overlays/PopupManager.h"
#include "ui/theme/overlays/PopupViewModel.h"
#include "ui/theme/overlays/RootView.h"

namespace Korvid {

// PopupManager is given the root view, so root_ has to be declared before popups_: members are
// initialized in the order of their declaration.
NavigationHelper::NavigationHelper()
    : root_(std::make_unique<RootView>()), popups_(std::make_unique<PopupManager>(*root_)) {}

NavigationHelper::~NavigationHelper() = default;

void NavigationHelper::RegisterRoot(QQuickItem& root) {
    thread_.Check();
    root_->Register(root);
}

void NavigationHelper::Reset() {
    thread_.Check();
    root_->Reset();
}

void NavigationHelper::Shutdown() {
    thread_.Check();
    // The stack is emptied before the first cancellation, so that code which resumes on one finds
    // no page of the old window.
    for (const auto& page : std::exchange(pages_, {}))
        page->ClosedEvent.TrySetCanceled();
    rising_ = {};
    ApplyPageSettings();
    // The old PopupManager was built on the old root view, so it is replaced while that view still
    // lives.
    auto root = std::make_unique<RootView>();
    popups_ = std::make_unique<PopupManager>(*root);
    root_ = std::move(root);
}

NavigationHelper::PagePtr NavigationHelper::CurrentPage() const {
    thread_.Check();
    return pages_.empty() ? nullptr : pages_.back()->Page();
}

PageSettings NavigationHelper::CurrentPageSettings() const {
    thread_.Check();
    return pages_.empty() ? PageSettings() : pages_.back()->Settings;
}

Orientation NavigationHelper::CurrentDeviceOrientation() {
    if (!Service::DeviceConfiguration.IsSet())
        return Orientation::None;
    return Service::DeviceConfiguration->IsOrientationPortrait() ? Orientation::Portrait : Orientation::Landscape;
}

Task<> NavigationHelper::PushModalAsync(PagePtr page, ModalPushOptions options) {
    thread_.Check();
    // An empty modal page would have no way to close it.
    ViewRegistry::ViewFor(*page->metaObject());
    auto entry = Make<ModalPage>(std::move(page), options.Settings);
    // Taken before the entry is moved into AddAsync. Remove completes it, while Shutdown cancels
    // it for a page still open.
    const Task<> closed = entry->ClosedEvent.GetTask();
    co_await AddAsync(std::move(entry), options.Animate);
    if (options.WaitForClose)
        co_await closed;
}

Task<NavigationHelper::PagePtr> NavigationHelper::PopModalAsync(bool animated) {
    thread_.Check();
    auto guard = co_await modalMutex_.LockAsync();
    const PagePtr page = CurrentPage();
    if (!page) {
        Log::LogFatal("Page Stack was not cleared in order. trying to pop a page that is not top-of-stack. This is an "
                      "implementation error, check correct usage of NavigationHelper everywhere. Page functions like "
                      "'alwaysOn' and 'force orientation' may seize working or get stuck.");
        co_return page;
    }
    const Task<> left = Remove(pages_.back(), animated);
    guard.Release();
    co_await left;
    co_return page;
}

Task<> NavigationHelper::CloseModalAsync(PagePtr page, bool animated) {
    thread_.Check();
    auto guard = co_await modalMutex_.LockAsync();
    // Searched under the lock: a second close of the same page finds nothing and ends, without
    // waiting for the first one's animation.
    const auto found = std::ranges::find(pages_, page, &ModalPage::Page);
    if (found == pages_.end())
        co_return;
    const Task<> left = Remove(*found, animated);
    guard.Release();
    co_await left;
}

Task<> NavigationHelper::AddAsync(std::shared_ptr<ModalPage> entry, bool animate) {
    // A page that waits for the root view waits for a window that may close meanwhile.
    const std::weak_ptr<const void> window = root_->Lifetime();
    auto guard = co_await modalMutex_.LockAsync();
    // Shutdown puts a new RootView in root_, and a page pushed for the old window must not open
    // there.
    if (window.expired())
        throw OperationCanceledException(u"The window closed before the page could open."_s);
    QQuickItem* const root = co_await root_->AppearedAsync();
    entry->Shown = &Overlay::Create(*root, Overlay::Layer::ModalPages, *entry);
    const auto covered = pages_.empty() ? nullptr : pages_.back();
    entry->Settings.PreviousOrientation = CurrentDeviceOrientation();
    pages_.push_back(entry);
    ApplyPageSettings();
    if (covered && covered->Settings.RemoveOnNewPage)
        covered->ClosedEvent.TrySetCompleted();
    // The page is on the stack, so the next change need not wait for its rise, nor for that of the page before it,
    // which it waits for itself; either may stand still while the window draws no frames, and a close ends it.
    rising_ = RiseAsync(entry, std::exchange(rising_, {}), animate, window);
    // A copy, since the next push takes rising_ away once the lock is free.
    const Task<> risen = rising_;
    guard.Release();
    co_await risen;
}

// Lets pages rise one after another. If B is pushed while A still rises, B is already the current
// page, but its overlay stays hidden until A's rise ends; if B is closed in that time, it never
// shows.
Task<> NavigationHelper::RiseAsync(std::shared_ptr<ModalPage> entry, Task<> before, bool animate,
                                   std::weak_ptr<const void> window) {
    if (!before.IsCompleted()) {
        entry->Shown->setVisible(false);
        co_await ErrorOf(before);
    }
    if (window.expired())
        throw OperationCanceledException(u"The window closed before the page could open."_s);
    // Closed while it waited: it has gone without ever showing.
    if (!entry->Shown || std::ranges::find(pages_, entry) == pages_.end())
        co_return;
    entry->Shown->setVisible(true);
    co_await entry->Shown->EnterAsync(animate);
}

// The entry comes by value, as callers pass an element of pages_ that the erase destroys. With A,
// B and C on the stack, B leaves without animation, since C lies over it.
Task<> NavigationHelper::Remove(std::shared_ptr<ModalPage> entry, bool animate) {
    const bool isOnTop = entry == pages_.back();
    std::erase(pages_, entry);
    ApplyPageSettings();
    // Completed before the overlay leaves, so that a push with WaitForClose does not wait for the
    // animation.
    entry->ClosedEvent.TrySetCompleted();
    if (!entry->Shown)
        return {};
    // One that never rose leaves as it came: unseen.
    return entry->Shown->LeaveAsync(animate && isOnTop && entry->Shown->isVisible());
}

// One KeepScreenOn lasts across a change between two pages that both set ForceAwake, and goes once
// the top page does not.
void NavigationHelper::ApplyPageSettings() {
    if (!CurrentPageSettings().ForceAwake)
        screenAwake_.reset();
    else if (!screenAwake_)
        screenAwake_ = std::make_unique<KeepScreenOn>("page");
}

std::shared_ptr<PopupViewModel> NavigationHelper::CurrentPopup() const {
    thread_.Check();
    return popups_->CurrentView();
}

Task<> NavigationHelper::ShowPopupAsync(std::shared_ptr<PopupViewModel> popup, bool waitForClose) {
    thread_.Check();
    return popups_->ShowAsync(std::move(popup), waitForClose);
}

Task<> NavigationHelper::ClosePopupAsync(bool waitForClose) {
    thread_.Check();
    const auto popup = CurrentPopup();
    if (popup && waitForClose)
        co_await popup->CloseAsync();
    else if (popup)
        Detach(popup->CloseAsync());
}

Task<> NavigationHelper::ClosePopupAsync(std::shared_ptr<PopupViewModel> popup) {
    thread_.Check();
    popupCloseTask_ = popups_->CloseAsync(std::move(popup));
    return popupCloseTask_;
}

bool NavigationHelper::HandleBackButtonPress() {
    thread_.Check();
    if (const auto popup = CurrentPopup(); popup && popup->HandleBackButton())
        return true;
    return !pages_.empty() && pages_.back()->HandleBackButton();
}

// An open popup is not asked, so the menu button reaches the page beneath it.
bool NavigationHelper::HandleMenuButtonPress() {
    thread_.Check();
    return !pages_.empty() && pages_.back()->HandleMenuButton();
}

} // namespace Korvid
