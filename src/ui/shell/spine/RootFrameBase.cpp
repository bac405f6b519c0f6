/*
 * Routes the frame's page operations to two containers: the master, and the full-screen one that
 * lies over it. As long as the full-screen container has a page, that page is the current one,
 * further pushes join it there, and pops take from it first. Replacing pages can reach through
 * both containers, and setting a new root view empties the upper one before the master gets the
 * view.
 */
#include "ui/shell/spine/RootFrameBase.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/Observe.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/ITransientSessionPage.h"

namespace Korvid {

RootFrameBase::RootFrameBase()
    : master_(Make<Korvid::PageContainerMaster>()), fullScreen_(Make<Korvid::PageContainerMasterFullScreen>()) {
    // The model is read inside the observed function, so without a model the sidebar counts as
    // inactive. `subscriptions_` is declared last and so is destroyed before `master_`, which the
    // callback uses.
    subscriptions_ += Observe([this] { return Model() && Model()->IsSidebarActive(); },
                              [this](bool active) { master_->SetIsSideBarActive(active); });
}

RootFrameBase::~RootFrameBase() = default;

std::shared_ptr<ShellPage> RootFrameBase::TopPage() const {
    if (std::shared_ptr<ShellPage> page = fullScreen_->CurrentPage())
        return page;
    return master_->CurrentPage();
}

std::optional<ObjectList<ShellPage>> RootFrameBase::ActiveViews() const {
    // A full-screen page covers the master, so it is the only active view, whatever the master
    // still holds.
    if (std::shared_ptr<ShellPage> page = fullScreen_->CurrentPage())
        return ObjectList<ShellPage>{std::move(page)};
    return master_->CurrentActiveViews();
}

bool RootFrameBase::GoesFullScreen(const ShellPage& page) {
    // On small screens every pushed page goes full screen; the checks below matter on large
    // screens only.
    if (!Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop())
        return true;
    if (const std::shared_ptr<INavigationView>& navigation = page.NavigationView(); navigation) {
        if (navigation->IsCancelableView())
            return true;
        // Content that is an ITransientSessionPage settles the question, even with a no; the
        // page's own object is asked only when no such content is found.
        if (const auto* session = dynamic_cast<const ITransientSessionPage*>(navigation->Content().get()))
            return session->RunsInTransientSession();
    }
    const auto* session = dynamic_cast<const ITransientSessionPage*>(page.Page().get());
    return session && session->RunsInTransientSession();
}

Task<> RootFrameBase::PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed) {
    // Once a full-screen page is open, even an ordinary page must go there, or it would land out
    // of sight beneath it.
    if (fullScreen_->CurrentPage() || GoesFullScreen(*page)) {
        co_await master_->NotifyGetHiddenAsync();
        co_await PushFullScreenAsync(std::move(page), numberOfPagesToReplace, std::move(placed));
    } else {
        co_await master_->PushPageAsync(std::move(page), numberOfPagesToReplace, std::move(placed));
    }
}

Task<> RootFrameBase::PushFullScreenAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                          PagesPlaced placed) {
    // The pages to replace are the topmost of the navigation, which may lie partly beneath the full-screen ones.
    const int fullScreenPages = fullScreen_->PageCount();
    // With 2 full-screen pages and 3 to replace, 2 are replaced here and 1 is removed from the
    // master below. Zero or less replaces nothing.
    const int replacedHere = numberOfPagesToReplace < 1 ? 0 : std::min(numberOfPagesToReplace, fullScreenPages);
    const PagesPlaced pushed;
    // The push is started but not yet awaited: once its page is placed, the master's surplus pages
    // go, and only then does the caller's `placed` hear of it, with both containers settled.
    const Task<> pushing = fullScreen_->PushPageAsync(std::move(page), replacedHere, pushed);
    co_await PagesPlaced::AwaitAsync(pushing, pushed);
    if (numberOfPagesToReplace > fullScreenPages)
        co_await master_->RemovePagesAboveRootAsync(numberOfPagesToReplace - fullScreenPages);
    placed.Tell();
    co_await pushing;
}

Task<> RootFrameBase::PopPageAsync(bool doNotifyShown, PagesPlaced placed) {
    if (fullScreen_->CurrentPage()) {
        co_await fullScreen_->PopPageAsync(doNotifyShown, std::move(placed));
        // Unless a page has come over the master meanwhile.
        if (!fullScreen_->CurrentPage())
            master_->NotifyGetVisible();
    } else {
        co_await master_->PopPageAsync(doNotifyShown, std::move(placed));
    }
}

Task<> RootFrameBase::ClearPagesAndSetRootViewAsync(std::shared_ptr<ShellPage> rootView) {
    // The full-screen pages lie above the master's and close first.
    co_await fullScreen_->ClosePagesAsync();
    fullScreen_->Init();
    co_await master_->ClearPagesAndSetRootViewAsync(std::move(rootView));
}

void RootFrameBase::PageAppearingImpl() {
    // The exchange clears the flag before the event is raised, so a later appearance raises
    // nothing.
    if (std::exchange(appearingFirstTime_, false))
        ApplicationStartupFinished.Raise();
}

} // namespace Korvid
