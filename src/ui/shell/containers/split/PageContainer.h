#pragma once

#include "ui/shell/containers/split/PageContainerState.h"
#include "ui/shell/containers/split/QuickActionsType.h"
#include "ui/shell/containers/split/SidebarContainer.h"
#include "ui/shell/containers/stack/PageContainerBase.h"

namespace Korvid {

/// The pages of one main-menu entry. Its bottom page is the entry's root view; the pages above it cover it, or, in
/// split view on a wide container, stand to its right while the root view stays in sight as a side bar. Belongs to the
/// UI thread.
class PageContainer : public PageContainerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The root view, at the bottom.
    DERIVED_OBJECT(SidebarContainer, SideBar,
                   ChildPages().isEmpty() ? nullptr : std::static_pointer_cast<SidebarContainer>(ChildPages().first()))

public:
    /// Which area's quick actions are in sight; raised when that may have changed.
    Event<QuickActionsType> ContainerChanged;

    /// Each page's footer leaves `footerMarginBottom` free below it.
    explicit PageContainer(const ShellPage& rootView, double footerMarginBottom = 0);

    /// Replaced when the width class changes.
    const std::shared_ptr<PageContainerState>& ContainerState() const { return containerState_; }
    bool IsSideBarActive() const;
    bool IsSideBarMaximized() const;
    PageContainerState::WidthSizeType SizeType() const;

    /// Shows a snackbar where the change is not in sight: on a narrow container, or without a page open.
    Task<> SetSideBarActiveAsync(bool isActive);
    Task<> SetSideBarMaximizedAsync(bool isMaximized);
    Task<> ToggleMaximizedAsync();
    QuickActionsType VisibleQuickActions() const;

protected:
    Task<> ResetCurrentMaximizedStateAsync() override;
    Task<> HandleNotifyGetHiddenAsync(std::shared_ptr<ShellPage> current) override;
    void UpdateDynamicResource() override;
    void LayoutChildren(const QRectF& region) override;

private:
    void ReplaceState(std::shared_ptr<PageContainerState> state);
    void SwitchChanged();
    void DetectLayoutChangesForQuickActionBar();
    bool IsSubPageOpen() const { return ChildPages().size() > 1; }

    std::shared_ptr<PageContainerState> containerState_;
    const double footerMarginBottom_;
    std::shared_ptr<ICommand> toggleMaximize_;
};

} // namespace Korvid
