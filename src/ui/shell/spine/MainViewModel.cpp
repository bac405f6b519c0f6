#include "ui/shell/spine/MainViewModel.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/support/Format.h"
#include "navigation/IOverlay.h"
#include "navigation/views/IMinimizableView.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/NavigationStackEntry.h"
#include "ui/pages/segments/quickactions/QuickActionBarViewModel.h"
#include "ui/shell/containers/stack/ShellPage.h"
#include "ui/shell/frames/TitleBarLogo.h"
#include "ui/shell/spine/BackButtonTypes.h"
#include "ui/shell/spine/IMainView.h"
#include "ui/shell/spine/OverlayPage.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

MainViewModel::MainViewModel(Options options, std::shared_ptr<MainMenu> menu,
                             std::shared_ptr<IPermanentNotificationProvider> notices)
    : options_(std::move(options)),
      menu_(std::move(menu)),
      permanentNotification_(Make<Korvid::PermanentNotification>(
          std::move(notices),
          options_.Disclaimer.isNull() ? std::nullopt : std::optional<QString>(options_.Disclaimer))) {
    SetTambrelEmblemOffset(TitleBarLogo::EmblemOffset(*Service::DeviceConfiguration.Get()));
    if (Service::ApplicationStyleManager.IsSet())
        subscriptions_ += TitleBarLogo::Follow(LogoConfig(), Service::ApplicationStyleManager.Get(),
                                               Service::DeviceConfiguration.Get());
}

MainViewModel::~MainViewModel() = default;

std::shared_ptr<IMainView> MainViewModel::RequireFrame() const {
    std::shared_ptr<IMainView> frame = RootFrameView();
    if (!frame)
        throw InvalidOperationException(u"The main view-model has no root frame."_s);
    return frame;
}

std::shared_ptr<ShellPage> MainViewModel::PageOf(const std::shared_ptr<INavigationView>& view) const {
    const auto page = Make<ShellPage>(view, view->GetView());
    // A view without an automation id is named for its level; an empty one counts as given.
    const QString id = view->NavigationLevel();
    page->SetAutomationId(id.isNull() ? Format("navigationLevel:{}", navigationLevel_) : id);
    return page;
}

Task<> MainViewModel::ShowRootViewAsync(std::shared_ptr<INavigationView> view, PagesPlaced) {
    navigationLevel_ = 1;
    const std::shared_ptr<IMainView> frame = RequireFrame();
    co_await frame->ClearPagesAndSetRootViewAsync(PageOf(view));
}

Task<> MainViewModel::ShowViewAsync(std::shared_ptr<INavigationView> view, int removedPages, PagesPlaced placed) {
    // A push that replaces one page keeps the level, one that replaces none goes one deeper.
    navigationLevel_ = navigationLevel_ - removedPages + 1;
    const std::shared_ptr<IMainView> frame = RequireFrame();
    const std::shared_ptr<ShellPage> page = PageOf(view);
    page->Context()->SetBackButtonType(BackButtonTypeOf(*view, navigationLevel_));
    co_await frame->PushPageAsync(page, removedPages, std::move(placed));
}

Task<> MainViewModel::HandleBackAsync(std::shared_ptr<NavigationStackEntry> removed,
                                      std::shared_ptr<NavigationStackEntry> shown,
                                      std::function<bool(const NavigationStackEntry&)> notifyShown,
                                      bool doCloseMinimizableView, PagesPlaced placed) {
    const std::shared_ptr<IMainView> frame = RequireFrame();
    if (!doCloseMinimizableView && !IsSidebarCapable() && removed)
        ShowMinimizedView(removed->NavigationUri());
    const bool notify = shown && notifyShown && notifyShown(*shown);
    const PagesPlaced popped;
    const Task<> popping = frame->PopPageAsync(notify, popped);
    co_await PagesPlaced::AwaitAsync(popping, popped);
    // Counted before the leave has ended: the next page may come meanwhile.
    --navigationLevel_;
    placed.Tell();
    co_await popping;
}

void MainViewModel::ShowMinimizedView(const NavigationUri& uri) {
    if (IsSidebarCapable() || navigationLevel_ != 2)
        return;
    const std::shared_ptr<ShellPage> current = RequireFrame()->CurrentPage();
    if (!current || !current->NavigationView())
        return;
    const std::shared_ptr<ObservableObject> minimizable = current->NavigationView()->GetMinimizableView();
    auto* view = dynamic_cast<IMinimizableView*>(minimizable.get());
    if (!view || !view->IsMinimizable())
        return;
    const std::weak_ptr<MainViewModel> weak = Shared(this);
    std::shared_ptr<ObservableObject> minimized = view->GetMinimizedView(uri, [weak] {
        if (const auto self = weak.lock())
            self->SetCurrentMinimizedView(nullptr);
    });
    if (minimized)
        SetCurrentMinimizedView(std::move(minimized));
}

Task<> MainViewModel::ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) {
    if (!overlay->AlwaysOnTop()) {
        shownOverlay_ = overlay;
        SetOverlayView(overlay->View());
        co_return;
    }
    const std::shared_ptr<NavigationHelper> helper = Service::NavigationHelper.Get();
    co_await helper->ClosePopupAsync(false);
    const auto page = Make<OverlayPage>(overlay->View());
    overlayPages_.append({overlay, page});
    co_await helper->PushModalAsync(page, {.WaitForClose = false, .Animate = false});
}

void MainViewModel::HideOverlay(const std::shared_ptr<IOverlay>& overlay) {
    const auto onTop = std::ranges::find(overlayPages_, overlay, &decltype(overlayPages_)::value_type::first);
    if (overlay && onTop != overlayPages_.end()) {
        const std::shared_ptr<OverlayPage> page = onTop->second;
        overlayPages_.erase(onTop);
        Detach(Service::NavigationHelper->CloseModalAsync(page));
        return;
    }
    if (OverlayView() && (!overlay || overlay == shownOverlay_)) {
        shownOverlay_.reset();
        SetOverlayView(nullptr);
    }
}

std::optional<QString> MainViewModel::CurrentSelectedMainMenuEntryId() const {
    const QString id = SelectedMainMenuEntryId();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

void MainViewModel::OnCustomizingInjectionFinished(bool injected) {
    // At logout the menu is disabled and its entries stay.
    menu_->NotifyCustomizingInjected(injected);
    // Each injection may bring another package or configuration: the bar follows the latest, or goes.
    if (injected)
        SetQuickActionBar(CreateQuickActionBar());
}

std::shared_ptr<ObservableObject> MainViewModel::CreateQuickActionBar() {
    if (!Service::ApplicationConfiguration.IsSet() || !Service::ApplicationConfiguration->IsQuickActionBarEnabled() ||
        !Service::SettingsStorageProvider.IsSet())
        return nullptr;
    const std::weak_ptr<MainViewModel> self = Shared(this);
    const auto pagesOnScreen = [self]() -> QList<ShownPageActions> {
        const auto shell = self.lock();
        const auto frame = shell ? shell->RootFrameView() : nullptr;
        const auto pages = frame ? frame->CurrentViews() : std::nullopt;
        if (!pages)
            return {};
        QList<std::shared_ptr<QObject>> views;
        for (const auto& page : *pages) {
            if (page && page->Page())
                views.append(page->Page());
        }
        return QuickActionBarViewModel::PagesOf(views);
    };
    return Make<QuickActionBarViewModel>(pagesOnScreen, Service::SettingsStorageProvider.Get());
}

void MainViewModel::OnUnauthenticated() {
    SetCurrentMinimizedView(nullptr);
    permanentNotification_->SetSignInNotice(std::nullopt);
    // The sign-in that follows is no longer the package's: it shows in the default colours.
    if (Service::ApplicationStyleManager.IsSet())
        Service::ApplicationStyleManager->NotifyLoggedOut();
}

} // namespace Korvid
