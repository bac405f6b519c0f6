#pragma once

#include "navigation/views/INavigationMainComponent.h"
#include "ui/shell/frames/IPermanentNotificationProvider.h"
#include "ui/shell/frames/PermanentNotification.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/theme/device/Thickness.h"
#include "ui/theme/headers/LogoConfigContainer.h"

#include <QList>

namespace Korvid {

class IMainView;
class NavigationUri;
class OverlayPage;
class ShellPage;

/// What the root frame shows around the pages, and the shell as the navigation sees it: the navigation decides what to
/// show, and this counts the levels, marks each pushed view with its automation id and back button, and hands it to
/// the root frame. Created once, with the main component, and lives for the whole run. Belongs to the UI thread.
class MainViewModel : public ObservableObject, public INavigationMainComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, options_.Title)
    DERIVED_OBJECT(MainMenu, Menu, menu_)
    /// The main menu is usable; until then the frames show their start-up screen.
    DERIVED_PROPERTY(bool, IsEnabled, menu_->IsEnabled())
    /// Laid over the page containers, or null.
    STORED_OBJECT(ObservableObject, OverlayView)
    /// The compact view of a page that was left with back, which the mobile frame shows below its pages.
    STORED_OBJECT(ObservableObject, CurrentMinimizedView)
    /// The context actions of the pages on screen, beside them; null unless the configuration asks for it.
    STORED_OBJECT(ObservableObject, QuickActionBar)
    /// The strip above the pages, or null.
    DERIVED_OBJECT(ObservableObject, PermanentNotification, permanentNotification_->View())
    /// Some menu entry shows its page in the side bar.
    DERIVED_PROPERTY(bool, IsSidebarActive, menu_->IsSidebarActive())
    /// Empty while no entry is selected.
    DERIVED_PROPERTY(QString, SelectedMainMenuEntryId, menu_->CurrentSelectedMainMenuEntryId())
    STORED_OBJECT(LogoConfigContainer, LogoConfig, Make<LogoConfigContainer>())
    STORED_PROPERTY(Korvid::Thickness, TambrelEmblemOffset)

public:
    struct Options {
        QString Title = u"Tambrel Mobile Client"_s;
        /// Shown above the pages until the user closes it; a null text shows none.
        QString Disclaimer;
    };

    /// Throws InvalidOperationException while the device configuration is not in the service locator. The title
    /// bar follows the theme's logo when the style manager is there. `notices` are the package's, if any.
    MainViewModel(Options options, std::shared_ptr<MainMenu> menu,
                  std::shared_ptr<IPermanentNotificationProvider> notices = nullptr);
    ~MainViewModel() override;

    const Options& Settings() const { return options_; }

    /// Held weakly: the main component owns the frame.
    std::shared_ptr<IMainView> RootFrameView() const { return rootFrameView_.lock(); }
    void SetRootFrameView(const std::shared_ptr<IMainView>& frame) { rootFrameView_ = frame; }

    /// 0 before the first root view, 1 while a root view is on top, and one more for each level above it.
    int NavigationLevel() const { return navigationLevel_; }
    /// True on a large screen whose menu has an entry for the side bar.
    bool IsSidebarCapable() const { return menu_->IsSidebarCapable(); }

    Task<> ShowRootViewAsync(std::shared_ptr<INavigationView> view, PagesPlaced placed = {}) override;
    Task<> ShowViewAsync(std::shared_ptr<INavigationView> view, int removedPages, PagesPlaced placed = {}) override;
    Task<> HandleBackAsync(std::shared_ptr<NavigationStackEntry> removed, std::shared_ptr<NavigationStackEntry> shown,
                           std::function<bool(const NavigationStackEntry&)> notifyShown, bool doCloseMinimizableView,
                           PagesPlaced placed = {}) override;
    /// One that stays on top goes on the modal stack, above dialogs; any other lies over the page containers.
    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override;
    /// Takes away the overlay that asks, and only that one: not the topmost modal page, which may be a dialog opened
    /// above an overlay that stays on top, nor an ordinary overlay that another has replaced.
    void HideOverlay(const std::shared_ptr<IOverlay>& overlay) override;
    std::optional<QString> CurrentSelectedMainMenuEntryId() const override;
    void SetCurrentSelectedMainMenuEntryId(const QString& id) { menu_->SetCurrentSelectedMainMenuEntryId(id); }

    /// Start-up connects these to the package manager and the sign-in.
    void OnCustomizingInjectionFinished(bool injected);
    void OnUnauthenticated();
    /// Shows what the sign-in says of the user's sign-in in the strip above the pages, until it is closed or the user
    /// logs out.
    void ShowSignInNotice(QString text) { permanentNotification_->SetSignInNotice(std::move(text)); }

private:
    /// Leaves a compact view of the page on top, if it offers one, when it is left from the second level.
    void ShowMinimizedView(const NavigationUri& uri);
    std::shared_ptr<IMainView> RequireFrame() const;
    std::shared_ptr<ObservableObject> CreateQuickActionBar();
    std::shared_ptr<ShellPage> PageOf(const std::shared_ptr<INavigationView>& view) const;

    const Options options_;
    const std::shared_ptr<MainMenu> menu_;
    const std::shared_ptr<Korvid::PermanentNotification> permanentNotification_;
    int navigationLevel_ = 0;
    std::weak_ptr<IMainView> rootFrameView_;
    std::shared_ptr<IOverlay> shownOverlay_;
    QList<std::pair<std::shared_ptr<IOverlay>, std::shared_ptr<OverlayPage>>> overlayPages_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
