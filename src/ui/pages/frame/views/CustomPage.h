#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/IPageElements.h"
#include "navigation/views/IPageView.h"
#include "navigation/views/IPageWithTabsView.h"
#include "navigation/views/ITransientSessionPage.h"
#include "ui/controls/snackbar/ISnackbarContainerView.h"
#include "ui/pages/frame/IBasePageContainer.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Korvid {

class BasePage;
class CustomPageViewModel;

/// What the navigation shows for a script page: the view of the page that its host has now, swapped whole when the
/// host's model is replaced by one of another kind. It gives the page's close guard to what the page inherits, and
/// passes the navigation's calls on to the page, and the page's snackbars and cancel style, where the page has them,
/// on to the navigation. Belongs to the UI thread.
class CustomPage : public ObservableObject,
                   public INavigationView,
                   public ITransientSessionPage,
                   public IPageView,
                   public IPageWithTabsView,
                   public IBasePageContainer,
                   public IPageElements,
                   public IPageScrollTo,
                   public IPageScrollTheElement,
                   public ISnackbarContainerView,
                   public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The page's view-model, which the view shows.
    STORED_OBJECT(Quillmark::ObservableObject, PageContent)

public:
    explicit CustomPage(std::shared_ptr<CustomPageViewModel> viewModel);
    ~CustomPage() override;

    const std::shared_ptr<CustomPageViewModel>& ViewModel() const { return viewModel_; }
    /// The page view that shows the content now, if it is a script page's.
    Korvid::BasePage* Page() const;

    /// Called by the view once it exists: `view` and what it holds inherit the close guard.
    VIEW_INVOKABLE(void, attach, (QQuickItem * view), AttachImpl(view))
    void AttachImpl(QQuickItem* view);

    QString NavigationLevel() const override;
    std::shared_ptr<ObservableObject> GetView() override { return Shared(this); }
    std::shared_ptr<ObservableObject> Content() const override;
    /// As the kind of page that it shows now.
    bool IsNotPreserved() const override { return INotPreservedView::IsMarked(PageContent().get()); }
    Subscription BlockInput() override;
    void SetNavigationParameter(const NavigationUri& uri) override;
    std::shared_ptr<ObservableObject> GetMinimizableView() override;
    /// Whether the page shown now is one that the user closes rather than leaves.
    bool IsCancelableView() const override;
    void NotifyGetVisible() override;
    Task<> NotifyGetHiddenAsync(bool isClose) override;
    bool RunsInTransientSession() const override { return runsInTransientSession_; }

    std::shared_ptr<IIdentifiable> Model() const override;
    int TabCount() const override;
    std::shared_ptr<IPageTab> CurrentTab() const override;
    std::shared_ptr<IPageViewModelWithTabs> TabsViewModel() const override;
    /// Itself, for as long as it shows a page with tabs.
    std::shared_ptr<IPageWithTabsView> BasePage() const override;
    Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString subId) override;
    Task<> ScrollToElementByIdAsync(QString id) override;
    Task<> ScrollTheElementByIdAsync(QString id, QString scrollToChildId) override;
    /// Into the snackbar of the page shown now, while it has one.
    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override;
    bool HasSnackbarRoom() const override;

private:
    void ShowPageViewModel();
    void TakeView(QQuickItem* view);

    const std::shared_ptr<CustomPageViewModel> viewModel_;
    const bool runsInTransientSession_;
    QPointer<QQuickItem> host_;
    QPointer<Korvid::BasePage> page_;
    bool isClosed_ = false;
    Quillmark::Subscriptions subscriptions_;
};

} // namespace Korvid
