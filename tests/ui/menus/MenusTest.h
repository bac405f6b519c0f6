/*
 * Sets up a page with one button in a test window and wires it to open a script's menu through a
 * PopupMenuProvider, over fake navigation and view services. A test hands its script to SetMenu
 * before it calls OpenMenu, which clicks the button and waits for the menu. Script entries report
 * through the global function tapped, which fills taps, while request holds the menu's task for
 * the test to await.
 */
#pragma once

#include "framework/commands/Commands.h"
#include "scripting/modules/NativeFunction.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A page with a button that opens a script's menu, as a page's action would.
class MenusTest : public testing::Test {
protected:
    // The body runs after the members below are initialised, so tapped_ and open_ already exist
    // when the engine and the page receive them.
    explicit MenusTest(const TestWindowOptions& options = {}) : window(options) {
        // Records the taps of entries and whether a menu was still showing while they ran.
        js.SetGlobal("tapped", Value(tapped_));
        window.ShowQml(R"(import Tambrel.Controls
            Rectangle {
                id: page
                property ICommand open
                color: Theme.General_IntensityWhiteX1
                AppLabel { x: 16; y: 16; text: "Work order 4711" }
                ImageButtonEx {
                    objectName: "openMenu"; x: 200; y: 60
                    primaryImageSource: Icon.More; size: Device.Icon24; svgPadding: 8; isBackgroundCircular: true
                    svgFillColor: Theme.Neutral_Intensity600; tapCommand: page.open
                    description: "More of Work order 4711"
                }
            })",
                       {{"open", QVariant::fromValue(open_.get())}});
    }

    /// The menu that the button opens.
    void SetMenu(const QString& script) { menu_ = js.Live(script); }
    void OpenMenu() {
        window.Click("openMenu");
        WaitForMenu();
    }
    /// Until a menu has come in all the way.
    void WaitForMenu() {
        // Exactly one menu, so one that is still leaving beside its successor keeps the wait
        // going.
        WaitUntil([&] {
            const auto menus = window.FindAll("popupMenu");
            return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
        });
    }

    TestWindow window;
    TestEngine js;
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<FakeViewServices> viewServices = std::make_shared<FakeViewServices>();
    std::shared_ptr<PopupMenuProvider> provider = Make<PopupMenuProvider>();
    /// The latest request.
    Task<> request;
    /// Each as "id" or "id while open".
    QStringList taps;

private:
    ScopedService navigationService_{Service::Navigation, navigation};
    ScopedService viewServicesService_{Service::ViewServices, viewServices};
    JsObjectPtr menu_;
    // menu_ is read at the click, so SetMenu can swap the menu between openings. The command
    // itself returns at once; the menu's own task goes to request.
    std::shared_ptr<ICommand> open_ = MakeCommandOf<QQuickItem*>([this](QQuickItem* button) {
        request = provider->ShowMenuItemsFromJsObjectAsync(menu_, MenuAnchor::Of(button), {});
        return Task<>();
    });
    std::shared_ptr<NativeFunction> tapped_ = NativeFunction::Create(
        [this](QString id) -> Task<> {
            // Either sign of an open menu turns "call" into "call while open", so a check for the
            // plain id also proves that the menu closed first.
            const bool isShowing = Service::NavigationHelper->CurrentPopup() != nullptr || provider->IsMenuOpen();
            taps += isShowing ? id + " while open" : id;
            co_return;
        },
        Executor::Ui());
};

} // namespace Korvid
