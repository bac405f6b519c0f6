/*
 * Keeps one split-view container for the current main-menu entry and forwards page changes and
 * visibility notices to it. A new root view first closes the old container's pages, then brings a
 * new container, which takes over the side-bar switch and fades in. The container reports which
 * quick actions are in sight; the value is stored in QuickActions, from which ActiveViews picks
 * the views. Until the first root view, pushing and popping throw, while removing pages does
 * nothing.
 */
#include "ui/shell/containers/master/PageContainerMaster.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "ui/elements/item/ItemElementViewModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/kinds/details/DetailsPageViewModel.h"
#include "ui/pages/kinds/edit/EditPageViewModel.h"
#include "ui/pages/kinds/list/ListPageViewModel.h"
#include "ui/pages/kinds/wizard/WizardPageViewModel.h"
#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PageContainer, "Tambrel.Shell", "SplitPageContainerView");

PageContainerMaster::PageContainerMaster() {
    subscriptions_ +=
        Observe([this] { return IsSideBarActive(); }, [this](bool active) { Detach(ToggleSideBarAsync(active)); });
}

std::vector<QUrl> PageContainerMaster::RootViewParts() {
    return {
        ViewRegistry::ViewFor(PageContainer::staticMetaObject),
        ViewRegistry::ViewFor(CustomPage::staticMetaObject),
        ViewRegistry::ViewFor(NoFooterViewModel::staticMetaObject),
        ViewRegistry::ViewFor(FloatingActionButtonViewModel::staticMetaObject),
        ViewRegistry::ViewFor(ListPageViewModel::staticMetaObject),
        ViewRegistry::ViewFor(ListPageViewModel::staticMetaObject, u"listHeader"_s),
        ViewRegistry::ViewFor(ItemElementViewModel::staticMetaObject),
        ViewRegistry::ViewFor(DetailsPageViewModel::staticMetaObject),
        ViewRegistry::ViewFor(EditPageViewModel::staticMetaObject),
        ViewRegistry::ViewFor(WizardPageViewModel::staticMetaObject),
    };
}

Task<> PageContainerMaster::ToggleSideBarAsync(bool isActive) {
    // The constructor detaches this task, so no caller could handle what it throws. A switch made
    // before the first root view also ends here; its value stays in IsSideBarActive, from which
    // ClearPagesAndSetRootViewAsync gives it to the new container.
    try {
        // The local copy keeps the container alive across the wait, even when a new root view
        // replaces it meanwhile.
        const std::shared_ptr<PageContainer> container = Container();
        if (!container)
            throw InvalidOperationException(u"There is no root view yet."_s);
        co_await container->SetSideBarActiveAsync(isActive);
    } catch (...) {
        Log::LogInfo("ToggleSideBarAsync threw an exception. This can happen when the app is in the background and "
                     "there is no UI => ignore. If this should happen when the app is NOT in the background => "
                     "investigate.");
    }
}

// Not a coroutine: the exception for a missing container leaves the call itself, not the returned
// task.
Task<> PageContainerMaster::PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                          PagesPlaced placed) {
    const std::shared_ptr<PageContainer> container = Container();
    if (!container)
        throw InvalidOperationException(u"You cannot push pages without setting the root view first"_s);
    return container->PushPageAsync(std::move(page), numberOfPagesToReplace, std::move(placed));
}

Task<> PageContainerMaster::PopPageAsync(bool doNotifyShown, PagesPlaced placed) {
    const std::shared_ptr<PageContainer> container = Container();
    if (!container)
        throw InvalidOperationException(u"You cannot pop pages without setting the root view first"_s);
    return container->PopPageAsync(doNotifyShown, std::move(placed));
}

Task<> PageContainerMaster::RemovePagesAboveRootAsync(int count) {
    if (const std::shared_ptr<PageContainer> container = Container())
        return container->RemovePagesAboveBottomAsync(count);
    return {};
}

Task<> PageContainerMaster::ClearPagesAndSetRootViewAsync(std::shared_ptr<ShellPage> rootView) {
    if (const std::shared_ptr<PageContainer> old = Container()) {
        // Unsubscribed before the pages close, so that what the old container raises while it
        // empties no longer changes QuickActions.
        containerChanges_.Reset();
        co_await old->DisposePageContainerAsync();
    }
    const auto container = Make<PageContainer>(*rootView, FooterMarginBottom());
    // Subscribed before the side-bar switch is passed on, because SetSideBarActiveAsync raises
    // ContainerChanged when it turns split view on. A new container starts with split view off.
    containerChanges_ = container->ContainerChanged.Subscribe([this](QuickActionsType type) { SetQuickActions(type); });
    co_await container->SetSideBarActiveAsync(IsSideBarActive());
    SetContainer(container);
    SetNewContent(container);
}

void PageContainerMaster::NotifyGetVisible() {
    if (const std::shared_ptr<ShellPage> page = CurrentPage())
        page->NotifyGetVisible();
}

Task<> PageContainerMaster::NotifyGetHiddenAsync() {
    if (const std::shared_ptr<ShellPage> page = CurrentPage())
        return page->NotifyGetHiddenAsync(false);
    return {};
}

// With root R and top page P, the result is {P, null} for the main content alone, {R, null} for
// the side bar alone and {P, R} for both. With only R standing it is {R, null} whatever
// QuickActions says, since first and last are the same page.
std::optional<ObjectList<ShellPage>> PageContainerMaster::ActiveViews() const {
    const std::shared_ptr<PageContainer> container = Container();
    if (!container)
        return std::nullopt;
    const ObjectList<ShellPage> pages = container->StandingPages();
    if (pages.isEmpty())
        return std::nullopt;
    const std::shared_ptr<ShellPage>& root = pages.first();
    const std::shared_ptr<ShellPage>& top = pages.last();
    if (root == top)
        return ObjectList<ShellPage>{root, nullptr};
    switch (QuickActions()) {
    case QuickActionsType::MainContentActionsOnly:
        return ObjectList<ShellPage>{top, nullptr};
    case QuickActionsType::SideBarActionsOnly:
        return ObjectList<ShellPage>{root, nullptr};
    case QuickActionsType::MainContentAndSideBarActions:
        return ObjectList<ShellPage>{top, root};
    }
    throw ArgumentException(u"Unknown quick actions type."_s);
}

} // namespace Korvid
