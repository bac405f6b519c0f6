#include "foundation/launch/CommandLineArguments.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "screens/PackageMenu.h"
#include "screens/dashboard/DashboardFixture.h"
#include "screens/dashboard/DashboardProvider.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "support/core/Await.h"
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

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ModificationBlockStatus;

/// The shell with a package menu that fills its bar, the real navigation, and the dashboard registered as start-up
/// registers it.
class DashboardInShellTest : public DashboardFixture, public testing::Test {
protected:
    explicit DashboardInShellTest(const TestWindowOptions& options = {.Size = {1280, 800}}) : window(options) {
        AnimatedElement::SetDurationFactor(0);
        SetBlocks({std::make_shared<FakeBlock>(Locked), std::make_shared<FakeBlock>(Locked)});
        repository.AddInstance<IAuthenticationManager>(signIn);
        repository.AddInstance<IDatabaseManagerModificationStatus>(modifications);
        repository.AddInstance<IAttachmentManager>(attachments);
        repository.AddInstance<ISyncInfo>(syncInfo);
        repository.AddComponent<SyncStateService, ISyncStateService>();
        repository.AddComponent<DashboardModel, IDashboardModel>();
        repository.AddComponent<DashboardViewModel>();
        navigation->RegisterMainViewContentProvider(dashboard);

        menu =
            Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{std::make_shared<PackageMenu>(), dashboard},
                           Make<PopupMenuProvider>(), preserved);
        shell = Make<MainViewModel>(MainViewModel::Options{}, menu);
        component = std::make_unique<MainComponent>(
            shell, [] { return Make<RootFrameLarge>(); }, [] { return Make<RootFrameMobile>(); },
            [] { return std::vector<std::shared_ptr<IApplicationEventReceiver>>(); });
        const bool isLarge = Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
        window.ShowPage("Tambrel.Shell", isLarge ? "RootFrameLargeView" : "RootFrameMobileView", component->View());
        shell->OnCustomizingInjectionFinished(true);
    }
    ~DashboardInShellTest() override {
        Await(preserved->FlushAsync());
        AnimatedElement::SetDurationFactor(1);
    }

    void OpenFromTheMoreMenu(const QString& form) {
        EXPECT_FALSE(window.IsShown("dashboard"));
        window.Click("moreItem");
        WaitUntil([&] { return window.Find("popupMenu")->property("progress").toDouble() == 1; });
        window.SaveScreenshot("dashboard/" + form + "-more-menu");
        window.Click("dashboard");
        WaitUntil([&] { return window.IsShown("numberPendingChanges"); });
        EXPECT_EQ(window.TextOf("numberPendingChanges"), "2");
        EXPECT_EQ(window.TextOf("greeting"), "Good Morning, Jane");
        window.SaveScreenshot("dashboard/" + form + "-in-shell-light");
        window.Device().SetTheme(Theme::Dark);
        window.SaveScreenshot("dashboard/" + form + "-in-shell-dark");
    }

    QTemporaryDir folder;
    ComponentRepository repository;
    std::shared_ptr<DashboardProvider> dashboard = std::make_shared<DashboardProvider>(repository);
    std::shared_ptr<PreserveViewStateService> preserved = [this] {
        auto service = std::make_shared<PreserveViewStateService>(std::make_shared<FakeSignIn>(),
                                                                  std::make_shared<FileManager>(folder.path()), clock);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments({});
        service->NotifyApplicationInitialized(arguments, QDir());
        return service;
    }();
    std::shared_ptr<NavigationManager> navigation = std::make_shared<NavigationManager>(
        preserved, std::make_shared<PlatformServiceProvider>(std::make_shared<DesktopLauncher>(), folder.path()));
    ScopedService navigationService{Service::Navigation, navigation};
    TestWindow window;
    std::shared_ptr<MainMenu> menu;
    std::shared_ptr<MainViewModel> shell;
    std::unique_ptr<MainComponent> component;
};

class DashboardInShellOnPhoneTest : public DashboardInShellTest {
protected:
    DashboardInShellOnPhoneTest() : DashboardInShellTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(DashboardInShellTest, OpensFromTheMoreMenuWhenThePackageFillsTheBar) {
    OpenFromTheMoreMenu(u"desktop"_s);
}

TEST_F(DashboardInShellOnPhoneTest, OpensFromTheMoreMenuWhenThePackageFillsTheBar) {
    OpenFromTheMoreMenu(u"phone"_s);
}

} // namespace
} // namespace Korvid
