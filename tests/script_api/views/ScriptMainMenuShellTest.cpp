/*
 * Checks the way from a script's registration to the shell's main menu: scripts register pages and
 * entries with `service`, and a MainMenu built on that provider lists and opens them. Captions and
 * the navigation stack show the result.
 */
#include "navigation/preserved/PreserveViewStateService.h"
#include "script_api/views/ScriptViewsFixture.h"
#include "support/core/Await.h"
#include "support/services/ScopedService.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/menu/MainMenuEntry.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class ScriptMainMenuShellTest : public testing::Test, protected ScriptViewsFixture {
protected:
    std::shared_ptr<DeviceConfiguration> device = Make<DeviceConfiguration>(DeviceConfiguration::Options{
        FormFactor::Desktop, DisplayInfo{.Width = 1920, .Height = 1080, .Density = 1, .RefreshRate = 60}});
    // Declared after `device`, because members are initialized in that order and this one takes
    // it.
    ScopedService deviceService{Service::DeviceConfiguration, device};
};

// A package's start code registers pages and entries; the shell's main menu lists them in order and opens them.
TEST_F(ScriptMainMenuShellTest, TheMenuListsTheScriptEntriesInOrderAndOpensTheirPages) {
    // The two entries cover both ways to open a page: Orders by an address, Tour by a function
    // that navigates itself.
    js.Run(R"(
        function Orders() { return { title: 'Orders' }; }
        function Tour() { return { title: 'Tour' }; }
        views.registerPage(Orders);
        views.registerPage(Tour);
        await mainMenu.registerMainMenuItem({ id: 'orders', caption: 'Orders', icon: 'list',
                                              onPressedUri: views.getNavigationUri(Orders).href });
        await mainMenu.registerMainMenuItem({ id: 'tour', caption: 'Tour', icon: 'map',
                                              onPressedAsync: async () => { await views.showPageAsync(Tour); } });
    )");
    const auto menu = Make<MainMenu>(std::vector<std::shared_ptr<IMainMenuProvider>>{service}, nullptr, preserved);

    // Reads the entries anew at each call, since the list changes with a later registration.
    const auto captions = [&] {
        QStringList texts;
        for (const auto& entry : menu->Entries())
            texts.append(entry->Caption());
        return texts;
    };
    // No script registered "More"; it comes from the menu and stays last.
    EXPECT_EQ(captions(), QStringList({"Orders", "Tour", "More"}));

    Await(menu->ActivateMenuItemAsync(menu->Entries().at(1), false));
    EXPECT_EQ(Stack(), QStringList({"Tour"}));
    // Tour is gone from the stack: opening a menu entry replaces the pages instead of adding to
    // them.
    Await(menu->ActivateMenuItemAsync(menu->Entries().at(0), false));
    EXPECT_EQ(Stack(), QStringList({"Orders"}));

    // An entry registered later joins the menu in its place.
    js.Run("await mainMenu.registerMainMenuItem({ id: 'late', caption: 'Late', icon: 'x', onPressedAsync: async () => "
           "{} })");
    EXPECT_EQ(captions(), QStringList({"Orders", "Tour", "Late", "More"}));
}

} // namespace
} // namespace Korvid
