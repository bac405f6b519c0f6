/*
 * Assembles the application shell around the dashboard, so that a test can reach the page through
 * the menu as a user would. The constructor fills the component repository and registers the
 * dashboard with the navigation; ShowShell then builds menu, shell and view and puts them in the
 * window. Entries of a test have to be registered between these two steps. The order of the
 * members matters throughout, since the later ones are built from the earlier ones.
 */
#pragma once

#include "foundation/launch/CommandLineArguments.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "screens/PackageMenu.h"
#include "screens/dashboard/DashboardFixture.h"
#include "screens/dashboard/DashboardProvider.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "support/core/Await.h"
#include "support/desktop/FakeLauncher.h"
#include "support/sync/FakeSignIn.h"
#include "support/ui/TestWindow.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/spine/MainComponent.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTemporaryDir>

namespace Korvid {

/// The shell in the window over the real navigation, with a package menu that fills its bar and the dashboard
/// registered as start-up registers it. A test registers its own entries, then shows the shell.
class DashboardInShellFixture : public DashboardFixture {
protected:
    explicit DashboardInShellFixture(const TestWindowOptions& options) : window(options) {
        // A static setting shared by all animated elements, hence set back to 1 in the destructor;
        // at 0 the animations take no time.
        AnimatedElement::SetDurationFactor(0);
        // The repository gets the very fakes that the base class holds, so whatever a test sets on
        // them reaches the dashboard opened from the menu. The base's syncState is not handed
        // over; the service is registered by type instead.
        repository.AddInstance<IAuthenticationManager>(signIn);
        repository.AddInstance<IDatabaseManagerModificationStatus>(modifications);
        repository.AddInstance<IAttachmentManager>(attachments);
        repository.AddInstance<ISyncInfo>(syncInfo);
        repository.AddComponent<SyncStateService, ISyncStateService>();
        repository.AddComponent<DashboardModel, IDashboardModel>();
        repository.AddComponent<DashboardViewModel>();
        navigation->RegisterMainViewContentProvider(dashboard);
    }
    ~DashboardInShellFixture() {
        // Runs while all members still exist: the view state must be written before the temporary
        // folder is removed.
        Await(preserved->FlushAsync());
        AnimatedElement::SetDurationFactor(1);
    }

    /// With the menu entries of the package, the dashboard and `others`, in that order.
    void ShowShell(const std::vector<std::shared_ptr<IMainMenuProvider>>& others = {}) {
        // The package menu comes first and takes up the bar, which leaves the dashboard for the
        // More menu.
        std::vector<std::shared_ptr<IMainMenuProvider>> providers{std::make_shared<PackageMenu>(), dashboard};
        providers.insert(providers.end(), others.begin(), others.end());
        menu = Make<MainMenu>(providers, Make<PopupMenuProvider>(), preserved);
        shell = Make<MainViewModel>(MainViewModel::Options{}, menu);
        // Gets a factory for each root frame, large and mobile, and one that supplies no event
        // receivers.
        component = std::make_unique<MainComponent>(
            shell, [] { return Make<RootFrameLarge>(); }, [] { return Make<RootFrameMobile>(); },
            [] { return std::vector<std::shared_ptr<IApplicationEventReceiver>>(); });
        // Follows the device configuration that the window options have set up, so one fixture
        // serves both desktop and phone tests.
        const bool isLarge = Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
        window.ShowPage("Tambrel.Shell", isLarge ? "RootFrameLargeView" : "RootFrameMobileView", component->View());
        // Comes last, when the menu, the view model and the page are all there.
        shell->OnCustomizingInjectionFinished(true);
    }

    /// Until it has grown to its size.
    void OpenMoreMenu() {
        window.Click("moreItem");
        // Looks the popup up anew on each pass and compares exactly with 1, the end value of its
        // progress.
        WaitUntil([&] { return window.Find("popupMenu")->property("progress").toDouble() == 1; });
    }

    QTemporaryDir folder;
    /// What the desktop was asked to open.
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    ComponentRepository repository;
    std::shared_ptr<DashboardProvider> dashboard = std::make_shared<DashboardProvider>(repository);
    // Made in a lambda because the service must be told that the application is initialized before
    // the navigation takes it. The clock comes from the base class and is therefore ready by now.
    std::shared_ptr<PreserveViewStateService> preserved = [this] {
        auto service = std::make_shared<PreserveViewStateService>(std::make_shared<FakeSignIn>(),
                                                                  std::make_shared<FileManager>(folder.path()), clock);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments({});
        service->NotifyApplicationInitialized(arguments, QDir());
        return service;
    }();
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(
        preserved, std::make_shared<PlatformServiceProvider>(launcher, folder.path()));
    ScopedService navigationService{Service::Navigation, navigation};
    // Declared before menu, shell and component, so these are destroyed first, while the window
    // still exists.
    TestWindow window;
    std::shared_ptr<MainMenu> menu;
    std::shared_ptr<MainViewModel> shell;
    std::unique_ptr<MainComponent> component;
};

} // namespace Korvid
