/*
 * Checks which of the quick action bar and the floating action button a behaviour switches on for
 * a form factor, and when the check for duplicated ids is on. The first part runs a table of
 * cases, each against a device service of its own. The id check takes two inputs in a fixed order:
 * the launch arguments first, then a script's setting, followed by a reset and the script's
 * setting again.
 */
#include "ui/shell/frames/ApplicationConfiguration.h"

#include "foundation/launch/CommandLineArguments.h"
#include "support/services/ScopedService.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

struct BehaviorCase {
    QuickActionBarBehavior Behavior;
    FormFactor Idiom;
    bool Bar;
    bool Button;
};

class QuickActionsTest : public testing::TestWithParam<BehaviorCase> {};

TEST_P(QuickActionsTest, OfferTheBarOrTheButtonAsTheBehaviourAndTheScreenSay) {
    const BehaviorCase& given = GetParam();
    // Stands before the configuration is made, so the form factor is in place whether it is read
    // at construction or at the query.
    const ScopedService device(Service::DeviceConfiguration,
                               Make<DeviceConfiguration>(DeviceConfiguration::Options{.Idiom = given.Idiom}));
    ApplicationConfiguration configuration;
    configuration.SetActionBarBehavior(given.Behavior);
    EXPECT_EQ(configuration.IsQuickActionBarEnabled(), given.Bar);
    EXPECT_EQ(configuration.IsFloatingActionButtonEnabled(), given.Button);
}

// ScreenSizeDependent expects opposite results on the two form factors, and TestMode on a desktop
// is the one row that expects both controls.
INSTANTIATE_TEST_SUITE_P(
    , QuickActionsTest,
    testing::Values(BehaviorCase{QuickActionBarBehavior::Default, FormFactor::Desktop, false, true},
                    BehaviorCase{QuickActionBarBehavior::OSDependent, FormFactor::Phone, true, false},
                    BehaviorCase{QuickActionBarBehavior::ScreenSizeDependent, FormFactor::Desktop, true, false},
                    BehaviorCase{QuickActionBarBehavior::ScreenSizeDependent, FormFactor::Phone, false, true},
                    BehaviorCase{QuickActionBarBehavior::TestMode, FormFactor::Phone, false, true},
                    BehaviorCase{QuickActionBarBehavior::TestMode, FormFactor::Desktop, true, true}));

TEST(ApplicationConfigurationTest, RefusesABehaviourOutsideTheEnumeration) {
    ApplicationConfiguration configuration;
    // The setter has to take the value without throwing; the refusal comes from the getters.
    configuration.SetActionBarBehavior(QuickActionBarBehavior(7));
    EXPECT_THROW(configuration.IsQuickActionBarEnabled(), ArgumentOutOfRangeException);
    EXPECT_THROW(configuration.IsFloatingActionButtonEnabled(), ArgumentOutOfRangeException);
}

TEST(ApplicationConfigurationTest, LetsTheLaunchSwitchWinOverScriptsOnceOneSetsTheCheck) {
    // Each row holds the switch's value, the script's value and the outcome. "false" and "TRUE"
    // beat the script, whatever their case; "maybe" and a missing switch leave the script's value.
    for (const auto& [switchValue, scriptValue, expected] :
         {std::tuple{"", true, true}, {"false", true, false}, {"TRUE", false, true}, {"maybe", true, true}}) {
        ApplicationConfiguration configuration;
        const QString value = QString::fromLatin1(switchValue);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(
            value.isEmpty() ? QStringList() : QStringList{u"-verifyDuplicatedIds"_s, value});
        configuration.NotifyApplicationInitialized(arguments, QDir());
        // Even "TRUE" turns nothing on by itself.
        EXPECT_FALSE(configuration.IsVerifyDuplicatedIdsSettingEnabled()) << switchValue << ": before any script";
        configuration.SetVerifyDuplicatedIdsSetting(scriptValue);
        EXPECT_EQ(configuration.IsVerifyDuplicatedIdsSettingEnabled(), expected) << switchValue;
        // The next package starts as the client did.
        configuration.SetActionBarBehavior(QuickActionBarBehavior::TestMode);
        configuration.Reset();
        EXPECT_FALSE(configuration.IsVerifyDuplicatedIdsSettingEnabled()) << switchValue << ": after a reset";
        EXPECT_FALSE(configuration.IsQuickActionBarEnabled());
        // The switch outlives the reset: with "TRUE", a script's false still ends as true.
        configuration.SetVerifyDuplicatedIdsSetting(scriptValue);
        EXPECT_EQ(configuration.IsVerifyDuplicatedIdsSettingEnabled(), expected) << switchValue << ": after a reset";
    }
}

} // namespace
} // namespace Korvid
