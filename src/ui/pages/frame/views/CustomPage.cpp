/*
 * Shows the page view-model that a CustomPageViewModel supplies and answers the navigation's calls
 * from it. A change of view-model is stored as the page content on a later turn of the event loop;
 * when the ViewHost reports a view, TakeView records the page it carries. Questions about tabs,
 * snackbars and cancel style are answered by casting the content to the matching interface, while
 * element lookups and scrolling go to the recorded page. Until AttachImpl has found a host with a
 * page view, those latter calls do nothing.
 */
#include "ui/pages/frame/views/CustomPage.h"

#include "framework/observables/Observe.h"
#include "navigation/views/ICancelableView.h"
#include "navigation/views/IMinimizableView.h"
#include "navigation/views/IPageTab.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/theme/hosting/PageContext.h"
#include "ui/theme/hosting/ViewHost.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QTimer>

namespace Korvid {

REGISTER_VIEW(CustomPage, "Tambrel.Pages", "CustomPageView");

// The transient flag is read once and stays fixed for the life of this object, even if the
// view-model's property changes. It is read through viewModel_, which must therefore stay declared
// before it.
CustomPage::CustomPage(std::shared_ptr<CustomPageViewModel> viewModel)
    : viewModel_(std::move(viewModel)), runsInTransientSession_(viewModel_->RunsInTransientSession()) {
    SetPageContent(viewModel_->PageViewModel());
    // Another kind of page replaces the whole content, after the present event; an update in place changes nothing.
    subscriptions_ += Observe([viewModel = viewModel_.get()] { return viewModel->PageViewModel(); },
                              [this] { QTimer::singleShot(0, this, [this] { ShowPageViewModel(); }); });
}

CustomPage::~CustomPage() = default;

// Runs from a queued timer, so the page may have closed since the change. The view-model is read
// anew here, so several changes within one turn all end at the latest one.
void CustomPage::ShowPageViewModel() {
    if (!isClosed_)
        SetPageContent(viewModel_->PageViewModel());
}

void CustomPage::AttachImpl(QQuickItem* view) {
    if (!view)
        return;
    // Set before the host is looked up, so the guard is in place even for a view that has no host.
    PageContext::Of(*view)->SetActionBeforeClose(viewModel_->ActionBeforeClose());
    host_ = view->findChild<ViewHost*>(u"PageContentHost"_s);
    if (auto* host = qobject_cast<ViewHost*>(host_.get())) {
        // The host may already hold a view, for which no further signal would come, so the present
        // one is taken by hand after connecting.
        connect(host, &ViewHost::viewChanged, this, [this, host] { TakeView(host->View()); });
        TakeView(host->View());
    }
}

// A null view, or one without a "page" property, clears page_, so later calls no longer reach the
// former page.
void CustomPage::TakeView(QQuickItem* view) {
    page_ = view ? view->property("page").value<Korvid::BasePage*>() : nullptr;
    if (page_)
        page_->setProperty("targetElementId", viewModel_->TargetElementId());
}

Korvid::BasePage* CustomPage::Page() const {
    return page_;
}

QString CustomPage::NavigationLevel() const {
    const auto content = PageContent();
    return content ? content->property("Id").toString() : QString();
}

std::shared_ptr<ObservableObject> CustomPage::Content() const {
    return std::const_pointer_cast<CustomPage>(Shared(this));
}

// The cast gives null both for empty content and for content of another type, so one test covers
// both; the caller then gets a default Subscription.
Subscription CustomPage::BlockInput() {
    auto* page = dynamic_cast<BasePageViewModel*>(PageContent().get());
    return page ? page->BlockInput() : Subscription();
}

void CustomPage::SetNavigationParameter(const NavigationUri& uri) {
    viewModel_->SetNavigationParameter(uri);
}

// The cast only tests for the interface; what is returned is the content itself, not this object.
std::shared_ptr<ObservableObject> CustomPage::GetMinimizableView() {
    const auto content = PageContent();
    return dynamic_cast<IMinimizableView*>(content.get()) ? content : nullptr;
}

bool CustomPage::IsCancelableView() const {
    return dynamic_cast<const ICancelableView*>(PageContent().get()) != nullptr;
}

void CustomPage::PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) {
    if (auto* container = dynamic_cast<ISnackbarContainerView*>(PageContent().get()))
        container->PrepareSnackbar(std::move(snackbar));
}

bool CustomPage::HasSnackbarRoom() const {
    const auto* container = dynamic_cast<const ISnackbarContainerView*>(PageContent().get());
    return container && container->HasSnackbarRoom();
}

void CustomPage::NotifyGetVisible() {
    if (auto* events = dynamic_cast<IViewEvents*>(PageContent().get()))
        events->NotifyGetVisible();
    viewModel_->NotifyGetVisible();
}

// The page view finishes first, then the view-model, and only then is the page marked closed. The
// local self keeps this object alive while the coroutine is suspended.
Task<> CustomPage::NotifyGetHiddenAsync(bool isClose) {
    const auto self = Shared(this);
    if (const QPointer<Korvid::BasePage> page = page_)
        co_await page->NotifyGetHiddenAsync(isClose);
    co_await viewModel_->NotifyGetHiddenAsync(isClose);
    if (isClose) {
        // Clearing the subscriptions stops new notifications but not a timer that is already
        // queued; the flag makes that one do nothing.
        isClosed_ = true;
        subscriptions_.Clear();
    }
}

std::shared_ptr<IIdentifiable> CustomPage::Model() const {
    return viewModel_->Host()->Model();
}

int CustomPage::TabCount() const {
    const auto* page = dynamic_cast<const BasePageViewModel*>(PageContent().get());
    return page ? page->TabCount() : 0;
}

// Null when the content has no tabs of this kind, when there is no current tab, or when that tab
// is not an IPageTab.
std::shared_ptr<IPageTab> CustomPage::CurrentTab() const {
    const auto* page = dynamic_cast<const BasePageViewModel*>(PageContent().get());
    return page ? std::dynamic_pointer_cast<IPageTab>(page->CurrentTab()) : nullptr;
}

std::shared_ptr<IPageViewModelWithTabs> CustomPage::TabsViewModel() const {
    return std::dynamic_pointer_cast<IPageViewModelWithTabs>(PageContent());
}

std::shared_ptr<IPageWithTabsView> CustomPage::BasePage() const {
    if (!dynamic_cast<const BasePageViewModel*>(PageContent().get()))
        return nullptr;
    return std::const_pointer_cast<CustomPage>(Shared(this));
}

Task<std::optional<EditInfo>> CustomPage::GetElementInfoByIdAsync(QString id, QString subId) {
    if (!page_)
        co_return std::nullopt;
    co_return co_await page_->GetElementInfoByIdAsync(id, subId);
}

Task<> CustomPage::ScrollToElementByIdAsync(QString id) {
    if (page_)
        co_await page_->ScrollToElementByIdAsync(id);
}

Task<> CustomPage::ScrollTheElementByIdAsync(QString id, QString scrollToChildId) {
    if (page_)
        co_await page_->ScrollTheElementByIdAsync(id, scrollToChildId);
}

} // namespace Korvid
