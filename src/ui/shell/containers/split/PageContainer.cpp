/*
 * Lays out the root view and the pages above it according to a state object that holds the width
 * class and the two split-view switches. The state changes in two ways: a layout with another
 * width class replaces the object, while the switch methods alter it in place and then call
 * SwitchChanged. Both ways end in ContainerChanged, which reports the quick actions in sight. The
 * switch methods also tell the pages that come into sight or leave it.
 */
#include "ui/shell/containers/split/PageContainer.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/AsyncDelegateCommand.h"
#include "navigation/IViewServices.h"

namespace Korvid {

PageContainer::PageContainer(const ShellPage& rootView, double footerMarginBottom)
    : containerState_(PageContainerState::Initial()), footerMarginBottom_(footerMarginBottom) {
    // No child exists yet, so a state replaced here raises no event. The side bar has to be added
    // before UpdateDynamicResource, which does nothing for an empty stack.
    ReplaceState(PageContainerState::ChangePageContainerState(containerState_,
                                                              PageContainerState::WidthSizeTypeOf(Size().width())));
    const auto sideBar = Make<SidebarContainer>(rootView);
    AddChild(sideBar);
    sideBar->NotifyGetVisible();
    UpdateDynamicResource();
}

bool PageContainer::IsSideBarActive() const {
    return containerState_->IsSideBarActive();
}

bool PageContainer::IsSideBarMaximized() const {
    return containerState_->IsSideBarMaximized();
}

PageContainerState::WidthSizeType PageContainer::SizeType() const {
    return containerState_->SizeType();
}

void PageContainer::ReplaceState(std::shared_ptr<PageContainerState> state) {
    // Compares pointers: ChangePageContainerState returns the same object while the width class
    // stays, so a plain resize raises nothing.
    if (std::exchange(containerState_, std::move(state)) != containerState_)
        DetectLayoutChangesForQuickActionBar();
}

Task<> PageContainer::SetSideBarActiveAsync(bool isActive) {
    if (IsSideBarActive() == isActive)
        co_return;
    containerState_->SetIsSideBarActive(isActive);
    if (SizeType() == PageContainerState::WidthSizeType::XS || !IsSubPageOpen()) {
        Service::ViewServices->ShowSnackbar(
            Texts::General(isActive ? u"PageContainer_SetSideBarActive_Split_view_activated"_s
                                    : u"PageContainer_SetSideBarActive_Split_view_deactivated"_s));
    }
    // The state was altered in place, so ReplaceState would not notice it; layout, contexts and
    // quick actions are refreshed here.
    SwitchChanged();
    // Alone, the root view fills the container with split view on or off, so its visibility has
    // not changed.
    if (!IsSubPageOpen())
        co_return;
    if (isActive)
        SideBar()->NotifyGetVisible();
    else
        co_await SideBar()->NotifyGetHiddenAsync(false);
}

Task<> PageContainer::SetSideBarMaximizedAsync(bool isMaximized) {
    if (IsSideBarMaximized() == isMaximized)
        co_return;
    containerState_->SetIsSideBarMaximized(isMaximized);
    SwitchChanged();
    if (!IsSubPageOpen())
        co_return;
    // In the column states a maximized side bar takes all twelve columns and leaves the page none,
    // so the page counts as hidden until that ends.
    if (isMaximized)
        co_await CurrentPage()->NotifyGetHiddenAsync(false);
    else
        CurrentPage()->NotifyGetVisible();
}

Task<> PageContainer::ToggleMaximizedAsync() {
    return SetSideBarMaximizedAsync(!IsSideBarMaximized());
}

Task<> PageContainer::ResetCurrentMaximizedStateAsync() {
    if (!IsSideBarMaximized())
        return {};
    return SetSideBarMaximizedAsync(false);
}

void PageContainer::SwitchChanged() {
    InvalidateLayout();
    UpdateDynamicResource();
    DetectLayoutChangesForQuickActionBar();
}

Task<> PageContainer::HandleNotifyGetHiddenAsync(std::shared_ptr<ShellPage> current) {
    const qsizetype index = IndexOf(current.get());
    if (index > 0)
        return PageContainerBase::HandleNotifyGetHiddenAsync(std::move(current));
    // In split view the root view stays in sight beside the new page.
    if (index == 0 && !IsSideBarActive())
        return current->NotifyGetHiddenAsync(false);
    return {};
}

// With split view on, a width of 800 gives both areas, or the side bar alone while it is
// maximized; a width of 500 gives the main content alone, because the pages cover the root view
// there.
QuickActionsType PageContainer::VisibleQuickActions() const {
    if (SizeType() == PageContainerState::WidthSizeType::XS || !IsSideBarActive())
        return QuickActionsType::MainContentActionsOnly;
    return IsSideBarMaximized() ? QuickActionsType::SideBarActionsOnly : QuickActionsType::MainContentAndSideBarActions;
}

void PageContainer::DetectLayoutChangesForQuickActionBar() {
    if (!ChildPages().isEmpty())
        ContainerChanged.Raise(VisibleQuickActions());
}

void PageContainer::UpdateDynamicResource() {
    const ObjectList<ShellPage> pages = ChildPages();
    if (pages.isEmpty())
        return;
    const bool embedded = IsSideBarActive() && pages.size() > 1;
    PageContext& sideBar = *pages.first()->Context();
    sideBar.SetIsEmbeddedInSideBar(embedded);
    sideBar.SetIsMaximizeButtonActive(!IsSideBarMaximized());
    if (embedded && !toggleMaximize_) {
        // The container keeps the command, and a command that kept the container would close a
        // cycle, so it holds a weak pointer. Embedding needs a second page, so shared_from_this is
        // not reached from the constructor, where it would throw.
        const std::weak_ptr<PageContainer> weak = std::static_pointer_cast<PageContainer>(shared_from_this());
        toggleMaximize_ = std::make_shared<AsyncDelegateCommand>([weak]() -> Task<> {
            if (const auto container = weak.lock())
                return container->ToggleMaximizedAsync();
            return {};
        });
    }
    sideBar.SetToggleMaximizeCallback(embedded ? toggleMaximize_ : nullptr);
    sideBar.SetFooterMarginBottom(footerMarginBottom_);
    for (qsizetype index = 1; index < pages.size(); ++index) {
        PageContext& page = *pages[index]->Context();
        page.SetIsEmbeddedInSideBar(false);
        page.SetIsMaximizeButtonActive(true);
        page.SetToggleMaximizeCallback(nullptr);
        page.SetFooterMarginBottom(footerMarginBottom_);
    }
}

void PageContainer::LayoutChildren(const QRectF& region) {
    // The width class is settled first, because RegionsOf reads the state.
    ReplaceState(PageContainerState::ChangePageContainerState(containerState_,
                                                              PageContainerState::WidthSizeTypeOf(region.width())));
    const ObjectList<ShellPage> pages = ChildPages();
    if (pages.isEmpty())
        return;
    const PageContainerRegions regions = RegionsOf(*containerState_, region, pages.size() > 1);
    SideBar()->SetBounds(regions.SideBar);
    SideBar()->SetIsSeparatorLineVisible(regions.ShowsSeparatorLine);
    for (qsizetype index = 1; index < pages.size(); ++index)
        pages[index]->SetBounds(regions.Pages);
}

} // namespace Korvid
