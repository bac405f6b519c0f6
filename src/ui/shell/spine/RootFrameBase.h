#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/shell/containers/master/PageContainerMaster.h"
#include "ui/shell/containers/master/PageContainerMasterFullScreen.h"
#include "ui/shell/spine/IMainView.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/StatusBarTextColorConverter.h"

namespace Korvid {

/// What the large and the mobile root frame share: it places each page that the main view-model shows either beside
/// the menu, in the master container, or over the whole frame, in the full-screen container; and it reports the
/// frame's first appearance as the end of start-up. The two variants differ only in their views. Belongs to the UI
/// thread. The master's split view follows the model's `IsSidebarActive`.
///
///     RootFrameView {                                       // the root of a variant's view
///         viewModel: root.viewModel
///         PageContainerMasterView { viewModel: root.viewModel.PageContainerMaster }
///     }
class RootFrameBase : public ObservableObject, public virtual IMainView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(MainViewModel, Model)
    DERIVED_OBJECT(Korvid::PageContainerMaster, PageContainerMaster, master_)
    DERIVED_OBJECT(Korvid::PageContainerMasterFullScreen, PageContainerMasterFullScreen, fullScreen_)
    DERIVED_OBJECT(ShellPage, CurrentPage, TopPage())
    DERIVED_VALUE(std::optional<ObjectList<ShellPage>>, CurrentViews, ActiveViews())
    /// The status-bar text colour after the page on top; the frame's view sets it as its own.
    DERIVED_PROPERTY(Korvid::StatusBarTextColor, StatusBarTextColorStyle,
                     StatusBarTextColorConverter::Convert(TopPage().get()))
    /// What the frame's menu bar takes on every appearance.
    DERIVED_PROPERTY(double, MenuBarWidth, 68.0)

public:
    RootFrameBase();
    ~RootFrameBase() override;

    std::shared_ptr<ObservableObject> View() override { return shared_from_this(); }

    Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed = {}) override;
    Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {}) override;
    Task<> ClearPagesAndSetRootViewAsync(std::shared_ptr<ShellPage> rootView) override;

    /// The view calls it whenever the frame appears; the first time ends start-up.
    VIEW_INVOKABLE(void, PageAppearing, (), PageAppearingImpl())
    void PageAppearingImpl();

private:
    std::shared_ptr<ShellPage> TopPage() const;
    std::optional<ObjectList<ShellPage>> ActiveViews() const;
    static bool GoesFullScreen(const ShellPage& page);
    Task<> PushFullScreenAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed);

    const std::shared_ptr<Korvid::PageContainerMaster> master_;
    const std::shared_ptr<Korvid::PageContainerMasterFullScreen> fullScreen_;
    bool appearingFirstTime_ = true;
    Subscriptions subscriptions_;
};

} // namespace Korvid
