#pragma once

#include "foundation/device/IApplicationConfiguration.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// Which presenters of context actions the application shows, and whether it refuses ids that repeat.
class TestApplicationConfiguration : public IApplicationConfiguration {
public:
    bool IsQuickActionBarEnabled() const override { return true; }
    bool IsFloatingActionButtonEnabled() const override { return true; }
    void SetActionBarBehavior(QuickActionBarBehavior) override {}
    bool IsVerifyDuplicatedIdsSettingEnabled() const override { return VerifiesIds; }
    void SetVerifyDuplicatedIdsSetting(bool value) override { VerifiesIds = value; }

    bool VerifiesIds = false;
};

/// A real engine and window, with navigation and view services that record what they are asked.
class SegmentExtrasTest : public testing::Test {
protected:
    explicit SegmentExtrasTest(const TestWindowOptions& options = {}) : window(options) {}

    /// The window of a phone, 390 wide.
    static constexpr TestWindowOptions Phone{.Size = {390, 800}, .Idiom = FormFactor::Phone};

    TestEngine js;
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    std::shared_ptr<TestApplicationConfiguration> configuration = std::make_shared<TestApplicationConfiguration>();
    ScopedService navigationService{Service::Navigation, navigation};
    ScopedService viewService{Service::ViewServices, views};
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    /// With the pointer out of the way, in the light theme and then in the dark one.
    void SaveInBothThemes(const QString& name) {
        window.MoveTo({1, 1});
        window.SaveScreenshot("pages/" + name + "-light");
        window.Device().SetTheme(Theme::Dark);
        window.SaveScreenshot("pages/" + name + "-dark");
        window.Device().SetTheme(Theme::Light);
    }

    /// Objects that the window shows, which must outlive it.
    std::vector<std::shared_ptr<QObject>> kept;
    TestWindow window;
};

} // namespace Korvid
