/*
 * Connects the sign-in screens to a test window through a fake navigation service. When the
 * overlay of that navigation changes, a subscription puts the new view into the window, where
 * tests find and press its items.
 */
#pragma once

#include "screens/signin/container/LoginScreens.h"
#include "screens/signin/container/LoginUiContainer.h"
#include "screens/signin/container/LoginUiHost.h"
#include "support/navigation/FakeNavigation.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// The sign-in overlay in a real window, where the shell would lay it, with screens that end their fades at once.
class SignInWindow {
public:
    explicit SignInWindow(const TestWindowOptions& options = {}) : window(options) {
        // The factor is static and so shared by the whole process; the destructor sets it back to
        // 1 for the tests that follow.
        AnimatedElement::SetDurationFactor(0);
        // A null view means that the overlay has closed; the empty item then takes the old view
        // out of the window.
        overlayShown_ = navigation->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            if (view)
                window.ShowPage("Tambrel.Screens", "LoginUiContainerView", view);
            else
                window.ShowQml("Item {}");
        });
    }
    ~SignInWindow() { AnimatedElement::SetDurationFactor(1); }

    /// The screen that the overlay shows, once its view is there.
    QQuickItem* Screen(const QString& id) {
        window.Settle();
        return window.Find(id);
    }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("screens/" + name); }

    TestWindow window;
    const std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    const ScopedService navigationService{Service::Navigation, navigation};
    const std::shared_ptr<LoginUiHost> host = std::make_shared<LoginUiHost>();
    int Logouts = 0;
    // The callback captures this, so the object must stay where it was built.
    const std::shared_ptr<LoginScreens> screens = std::make_shared<LoginScreens>(host, LoginScreens::Options{[this] {
                                                                                     ++Logouts;
                                                                                     return Task<>();
                                                                                 }});

private:
    // Declared last and so destroyed first, which ends the callback before the window it uses goes
    // away.
    Subscription overlayShown_;
};

} // namespace Korvid
