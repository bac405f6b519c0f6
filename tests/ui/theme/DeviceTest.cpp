/*
 * Checks how DeviceConfiguration sorts window sizes into classes, describes the device and its
 * display as text, and reports title bar height, text scale and theme. All tests but one build a
 * device with MakeDevice and query it directly; ViewsFollowTheTextScaleAndTheWindow changes the
 * device of a TestWindow and reads the result from QML items. Values are mostly checked right at
 * the limits where a class or a layout changes.
 */
#include "foundation/device/DeviceAndDisplayUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "framework/observables/Observe.h"
#include "platform/display/DesktopAppearance.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::shared_ptr<DeviceConfiguration> MakeDevice(FormFactor idiom = FormFactor::Desktop, DisplayInfo display = {}) {
    return Make<DeviceConfiguration>(DeviceConfiguration::Options{idiom, display});
}

// Joins the name of every class that is set, so that two classes at once, such as compactregular,
// or none at all fail the comparison too.
QString ClassOf(bool compact, bool regular, bool wide) {
    return QString(compact ? "compact" : "") + (regular ? "regular" : "") + (wide ? "wide" : "");
}

TEST(Device, ClassifiesTheWindowSize) {
    const auto device = MakeDevice();
    // The sizes sit on both sides of each limit. Across, 720 is still compact, 720.5 regular and
    // 1280 wide; down, 480 is still compact, 481 regular and 720 wide.
    const struct {
        QSizeF Size;
        const char* Horizontal;
        const char* Vertical;
    } cases[] = {{{720, 480}, "compact", "compact"},
                 {{720.5, 481}, "regular", "regular"},
                 {{1279.9, 719}, "regular", "regular"},
                 {{1280, 720}, "wide", "wide"}};
    for (const auto& [size, horizontal, vertical] : cases) {
        device->SetSize(size);
        EXPECT_EQ(ClassOf(device->IsHorizontalCompact(), device->IsHorizontalRegular(), device->IsHorizontalWide()),
                  horizontal);
        EXPECT_EQ(ClassOf(device->IsVerticalCompact(), device->IsVerticalRegular(), device->IsVerticalWide()),
                  vertical);
        // Portrait goes by the width alone, with the limit of the compact class: 720 by 480 counts
        // as portrait although it is wider than tall.
        EXPECT_EQ(device->IsOrientationPortrait(), size.width() <= 720);
    }
}

TEST(Device, DescribesItselfWithASaltedInstallId) {
    const auto describe = [](QUuid id, const QString& salt, bool clear) {
        return DeviceAndDisplayUtils::GetDeviceInfosAsDictionary(*MakeDevice(), {.Model = "T1"}, id, salt, clear);
    };
    const QString id = "0a1b2c3d-0000-4000-8000-00000000000f";
    const ValueMap infos = describe(QUuid(id), "jörg", false);
    EXPECT_EQ(infos.Keys().first(), "ScreenDensity");
    EXPECT_EQ(infos["SplitViewCapable"], "True");
    EXPECT_EQ(infos["Model"], "T1");

    const QString hash = infos["InstallId"].AsString();
    // The hash is 128 upper-case hex digits, or 512 bits. Its fixed start ties it to this id and
    // salt, and the ö in the salt makes it depend on the text encoding as well.
    EXPECT_THAT(hash.toStdString(), testing::MatchesRegex("89064225[0-9A-F]{120}"));
    // With the last argument true, the id itself stands before the same hash. A null id gives the
    // message below instead, whatever that argument is there to reveal.
    EXPECT_EQ(describe(QUuid(id), "jörg", true)["InstallId"].AsString(), id + " / " + hash);
    EXPECT_EQ(describe({}, "jörg", true)["InstallId"], "install Id missing");
}

TEST(Device, LargeLayoutsDependOnFormFactorAndDisplay) {
    const struct {
        FormFactor Idiom;
        double ShorterSide;
        bool Large;
        bool QuickActionBar;
    } cases[] = {{FormFactor::Desktop, 400, true, true},
                 {FormFactor::Tablet, 599, false, false},
                 {FormFactor::Tablet, 650, true, false},
                 {FormFactor::Tablet, 724, true, true},
                 {FormFactor::Phone, 1080, false, false}};
    for (const auto& [idiom, side, large, quickActionBar] : cases) {
        // Doubling the side and setting a density of 2 makes the side come out in
        // density-independent units: 599 becomes 1198 pixels and 599 again. The width of 4000
        // keeps the height the shorter side in every case.
        const auto device = MakeDevice(idiom, {.Width = 4000, .Height = side * 2, .Density = 2});
        EXPECT_EQ(device->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop(), large) << side;
        EXPECT_EQ(device->IsQuickActionBarAvailableForCurrentScreenSize(), quickActionBar) << side;
    }
    // A form factor in the settings decides; with empty settings the result here is Desktop.
    EXPECT_EQ(DeviceConfiguration::Options::Detect(InstallationSettings::FromJson(R"({"formFactor":"phone"})")).Idiom,
              FormFactor::Phone);
    const DeviceConfiguration::Options detected =
        DeviceConfiguration::Options::Detect(InstallationSettings::FromJson("{}"));
    EXPECT_EQ(detected.Idiom, FormFactor::Desktop);
    // The screen of the tests stands as it was built.
    EXPECT_EQ(detected.Display.Orientation, detected.Display.Width >= detected.Display.Height
                                                ? DisplayOrientation::Landscape
                                                : DisplayOrientation::Portrait);
    EXPECT_EQ(detected.Display.Rotation, DisplayRotation::Rotation0);
}

TEST(Device, DescribesTheDisplay) {
    const DisplayInfo display{1920, 1080, 1.5, 60};
    EXPECT_THAT(MakeDevice(FormFactor::Desktop, display)->DeviceScreenInfo(),
                ElementsAre(Pair("ScreenDensity", "1.5"), Pair("ScreenResolutionWidth", "1920"),
                            Pair("ScreenResolutionHeight", "1080"), Pair("ScreenRefreshRate", "60"),
                            Pair("ScreenSize", "Large")));
    // The same display is Large for a desktop and Small for a tablet, so the label depends on the
    // form factor and not on the pixels alone.
    EXPECT_EQ(MakeDevice(FormFactor::Tablet, display)->DeviceScreenInfo().last().second, "Small");
    // Every digit that tells the number, and a refresh rate as the display gives it, whatever the user's format.
    const QLocale before;
    // A German default would write decimal commas if the numbers followed it. The default locale
    // belongs to the whole process, so it is put back below for the tests that come after.
    QLocale::setDefault(QLocale::German);
    // The refresh rate begins as a float, and widened to double it is no longer exactly 59.94. The
    // text must still be the short form, while the density keeps all its digits.
    EXPECT_THAT(MakeDevice(FormFactor::Desktop, {2560, 1600, 4.0 / 3, double(59.94f)})->DeviceScreenInfo(),
                ElementsAre(Pair("ScreenDensity", "1.3333333333333333"), Pair("ScreenResolutionWidth", "2560"),
                            Pair("ScreenResolutionHeight", "1600"), Pair("ScreenRefreshRate", "59.94"),
                            Pair("ScreenSize", "ExtraLarge")));
    QLocale::setDefault(before);
}

TEST(Device, AFixedTitleBarHeightOutlastsFullScreen) {
    const auto device = MakeDevice();
    QList<double> heights;
    const auto subscription =
        Follow([&] { return device->TitleBarHeight(); }, [&](double height) { heights += height; });
    device->SetIsFullScreen(true);
    device->SetTitleBarHeight(40);
    device->SetIsFullScreen(false);
    device->ResetTitleBarHeight();
    // Follow reports the current height first, 32, and full screen makes it 0. The fixed 40
    // applies even in full screen, so leaving that mode changes nothing and adds no entry; the
    // reset brings 32 back.
    EXPECT_THAT(heights, ElementsAre(32, 0, 40, 32));
}

TEST(Device, ViewsFollowTheTextScaleAndTheWindow) {
    TestWindow window;
    window.ShowQml(R"(Column {
        AppLabel { objectName: "body"; text: Device.IsHorizontalRegularOrLarger ? "roomy" : "narrow" }
        AppLabel { objectName: "caption"; font.pixelSize: Device.Caption; leftPadding: Device.SafeInsets.left }
        AppIcon { objectName: "icon"; source: Icon.Gear }
    })");
    EXPECT_EQ(window.Property("body", "font.pixelSize"), 14);
    EXPECT_EQ(window.Property("caption", "font.pixelSize"), 12);
    EXPECT_EQ(window.TextOf("body"), "roomy");

    window.Device().SetFontScalingFactor(1.5);
    // A width of 700 lies below the 720 limit, so the label turns from roomy to narrow. The scale
    // of 1.5 takes the body text from 14 to 21, all in the views already on show.
    window.Resize({700, 500});

    EXPECT_EQ(window.Property("body", "font.pixelSize"), 21);
    EXPECT_EQ(window.BoundsOf("icon").size(), QSizeF(36, 36));
    EXPECT_EQ(window.TextOf("body"), "narrow");
}

TEST(Device, TakesTheTextScaleAndTheThemeFromTheDesktop) {
    // Set before DesktopAppearance is made, so that the scale and theme come from the calls below
    // and not from the session of the machine running the test.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const auto desktop = Make<DesktopAppearance>();
    desktop->SetTextScale(2);
    const auto device = MakeDevice();
    int announcements = 0;
    const auto subscription = device->ThemeAnnounced.Subscribe([&] { ++announcements; });
    // The scale was set before the device began to follow, so it has to be taken over at once: 14
    // times 2 is 28.
    device->FollowDesktop(desktop);
    EXPECT_EQ(device->Body1(), 28);

    desktop->SetTextScale(1.5);
    desktop->SetPrefersDark(true);
    EXPECT_EQ(device->Body1(), 21);
    EXPECT_EQ(device->Theme(), Theme::Dark);
    // One announcement in all, over the start of following, the new scale and the switch to dark.
    EXPECT_EQ(announcements, 1);
}

} // namespace
} // namespace Korvid
