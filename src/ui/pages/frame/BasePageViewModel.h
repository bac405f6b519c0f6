#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Cancellation.h"
#include "navigation/views/IPageWithTabsView.h"
#include "ui/controls/snackbar/ISnackbarContainerView.h"
#include "ui/elements/base/IElementOwnerPage.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/frame/IBasePageViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The base of the view-models of every kind of script page: the page's id, its header, footer and tabs, the selected
/// tab, the frame of its elements, the blocker that keeps input away while something runs that must not be
/// disturbed, with an apology once that takes long, and the page's snackbar, which its footer shows. UI thread.
class BasePageViewModel : public ObservableObject,
                          public IBasePageViewModel,
                          public ISnackbarContainerView,
                          public IPageViewModelWithTabs,
                          public IElementOwnerPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, ComputeId())
    DERIVED_OBJECT(Quillmark::ObservableObject, HeaderModel, ComputeHeaderModel())
    DERIVED_OBJECT(Quillmark::ObservableObject, FooterModel, ComputeFooterModel())
    /// The view-models of the tabs, one per tab model for as long as the tab stays.
    MAPPED_LIST(Quillmark::ObservableObject, ListSource, model_->Tabs(), CreateTabViewModel(item))
    DERIVED_PROPERTY(int, TabCount, static_cast<int>(ListSource().size()))
    /// The tab that is shown; null without tabs.
    DERIVED_OBJECT(Quillmark::ObservableObject, CurrentTab, ComputeCurrentTab())
    TWO_WAY_PROPERTY(int, SelectedTabIndex, model_->SelectedTabIndex(), model_->SetSelectedTabIndex(value))
    DERIVED_PROPERTY(bool, AreTabsSwipeable, model_->AreTabsSwipeable())
    DERIVED_PROPERTY(Korvid::PageLayout, PageLayout, model_->PageLayout())
    DERIVED_PROPERTY(Korvid::ElementContainerKind, ElementContainerTemplateSelector, ComputeElementContainerKind())
    DERIVED_PROPERTY(Korvid::StatusBarTextColor, StatusBarTextColorStyle, ComputeStatusBarTextColor())
    DERIVED_PROPERTY(bool, IsUpdatingLayoutData, ComputeIsUpdatingLayoutData())
    /// The page's update is requested or runs: the keyboard waits for what it leaves (`FocusArea.isUpdating`).
    DERIVED_PROPERTY(bool, IsUpdateDue, ComputeIsUpdateDue())
    /// The layer that swallows input is up.
    DERIVED_PROPERTY(bool, IsBlockingInput, blockerCount_.Get() > 0)
    /// The apology over the layer shows.
    DERIVED_PROPERTY(bool, IsShowingBlockingInputMessage, messageCount_.Get() > 0)

public:
    /// How long a block lasts before its apology shows, and how long the apology stays at least.
    static constexpr std::chrono::milliseconds WaitingTimeToBlockInput{2000};
    static constexpr std::chrono::milliseconds DelayToDisplayTheMessage{1000};

    explicit BasePageViewModel(std::shared_ptr<IBasePageModel> model);
    ~BasePageViewModel() override;

    const std::shared_ptr<IBasePageModel>& Model() const { return model_; }

    /// Keeps input away from the page until the result ends; blocks nest.
    Subscription BlockInput();

    QList<std::shared_ptr<IPageTab>> PageTabs() const override;
    void SelectTab(int index) override { SetSelectedTabIndex(index); }

    /// Into the snackbar of the footer that the page shows now; while it shows, it moves on to every footer that
    /// replaces that one, so that a re-render that changes the footer's kind or drops it keeps the message. A page
    /// without a footer view has no room.
    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override;
    bool HasSnackbarRoom() const override;

    /// The host's target, which follows the page's props and options as the stack does.
    std::optional<NavigationUri> OwnerNavigationUri() const override;

protected:
    /// The base makes the page segments' tab view-model.
    virtual std::shared_ptr<ObservableObject> CreateTabViewModel(const std::shared_ptr<ITabModel>& tab);
    /// While true, the apology waits: the base waits while an application popup is open.
    virtual bool ShouldDeferInputBlocker() const;
    /// The base shows the view-model of the model's footer; a kind that draws its own footer gives that instead.
    virtual std::shared_ptr<ObservableObject> ComputeFooterModel();
    /// The frame of the elements that ask for none: cards on a wrapped page, none on a plain one.
    virtual Korvid::ElementContainerKind ComputeElementContainerKind();
    /// The page type, ":" (after "WithTabs" for a page of several tabs) and the page's id.
    virtual QString ComputeId();

private:
    Task<> RunInputBlockAsync(CancellationToken ended);
    std::shared_ptr<ObservableObject> ComputeHeaderModel();
    std::shared_ptr<ObservableObject> ComputeCurrentTab();
    Korvid::StatusBarTextColor ComputeStatusBarTextColor();
    bool ComputeIsUpdatingLayoutData();
    bool ComputeIsUpdateDue();
    void MoveSnackbarTo(const std::shared_ptr<ObservableObject>& footer);

    const std::shared_ptr<IBasePageModel> model_;
    Observable<int> blockerCount_{0};
    Observable<int> messageCount_{0};
    std::shared_ptr<SnackbarViewModel> snackbar_;
    Subscription footerChanges_;
};

} // namespace Korvid
