/*
 * Checks where the application's colours and logos come from: the built-in defaults, a theme file
 * in the package's folder, and the fallbacks when either is flawed. Most tests write a theme below
 * the window's data path, tell the device to reload it and then ask the window's style manager for
 * colours or logo configurations. Log and telemetry are captured beside that, since a flaw has to
 * be reported as well as survived. Colours and logos are checked apart, as a theme whose colours
 * are refused leaves the logos of the one before in place.
 */
#include "ui/theme/colors/ApplicationStyleManager.h"

#include "framework/observables/Observe.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/telemetry/QuietTelemetryManager.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/icons/Icon.h"

#include <QStringEncoder>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ApplicationStyle;

// The default that tests compare against to tell whether a package's theme is in force.
const QColor DefaultPrimary("#4C91BF");
// Holds a comment and trailing commas, so every test that turns red with it also shows that the
// reader accepts both. It sets a single intensity, which leaves the others to the defaults.
constexpr auto RedPrimary = R"({"Version": 3, // from a package
                                "Primary": {"Intensity500": "#F00",}})";

QString ThemeFolder(const TestWindow& window) {
    return window.DataPath() + "/customizing/package/theme";
}

// A helper without a result, as ASSERT_TRUE returns from the function it stands in. If the file
// cannot be opened, the helper is left but the calling test goes on.
void WriteThemeFile(const TestWindow& window, const QString& name, const QByteArray& content) {
    // Creates missing parents as well and does no harm when the folder exists, so a test may write
    // several files.
    QDir().mkpath(ThemeFolder(window));
    QFile file(ThemeFolder(window) + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Writing the file changes nothing in an open window until the notification. The file is closed
// when WriteThemeFile returns, so its whole content is on disk before the reload.
void InstallTheme(TestWindow& window, const QByteArray& json, const QString& name = "lightTheme.json") {
    WriteThemeFile(window, name, json);
    window.Device().NotifyToReloadTheme();
}

/// The handled errors that reach the telemetry, by their messages.
struct ErrorTelemetry final : QuietTelemetryManager {
    // Keeps the message alone and drops the properties, so tests can compare plain texts and count
    // reports.
    void TrackError(const std::exception_ptr& error, const Properties&) override { Errors.append(MessageOf(error)); }
    QStringList Errors;
};

TEST(ApplicationStyleManager, AnswersWithTheDefaultColoursAndReportsMissingOnes) {
    const LogCapture log;
    TestWindow window;
    const auto& styles = window.Styles();
    const auto telemetry = std::make_shared<ErrorTelemetry>();
    const ScopedService telemetryService(Service::Telemetry, telemetry);
    // A reference to the live list, so errors reported later on show up in it without reading it
    // again.
    const QStringList& reports = telemetry->Errors;

    EXPECT_EQ(styles.GetColor(ColorStyle::Primary, ColorIntensity::Intensity500), DefaultPrimary);
    EXPECT_EQ(styles.AccentColorAsHtml(), "#616AD3");
    EXPECT_EQ(ToHtmlString(styles.GetColor(Transparent)), "rgba(255,255,255,0.0)");
    EXPECT_TRUE(reports.isEmpty());

    // A colour missing from the defaults is answered with black, so callers still get something to
    // paint with. This and the next two lookups account for the three reports counted below.
    EXPECT_EQ(styles.GetColor(ColorStyle::BrandButtonElement, ColorIntensity::Background), QColor(Qt::black));
    EXPECT_EQ(styles.GetColor(ListHeaderCompact_Background), QColor(Qt::black));
    EXPECT_EQ(styles.GetApplicationStyle(ColorStyle::Card, ColorIntensity::Accent), General_IntensityBlack);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BrandButtonElement_Background could not be found"));
    ASSERT_EQ(reports.size(), 3);
    EXPECT_TRUE(reports[0].contains("BrandButtonElement_Background could not be found")) << reports[0];
}

TEST(ApplicationStyleManager, ReadsStyleNamesAndColourTexts) {
    // Names are matched without regard to case, and "brand" is another name for Primary.
    EXPECT_EQ(ParseColorStyle(u"BRAND"), ColorStyle::Primary);
    EXPECT_EQ(ParseColorStyle(u"danger"), ColorStyle::Danger);
    // An unknown name gives the fallback of the caller; without one, an empty name gives General.
    EXPECT_EQ(ParseColorStyle(u"mauve", ColorStyle::Neutral), ColorStyle::Neutral);
    EXPECT_EQ(ParseColorStyle({}), ColorStyle::General);

    // Short forms double each digit: 1, a, 3 become 11, AA, 33.
    EXPECT_EQ(ParseHexColor("#1a3"), QColor(0x11, 0xAA, 0x33));
    // With four digits the first is the alpha, so 81a3 means alpha 88 and colour 11AA33. The
    // leading # may be left out.
    EXPECT_EQ(ParseHexColor("81a3"), QColor(0x11, 0xAA, 0x33, 0x88));
    // Eight digits put the alpha first too, here 80, unlike the CSS order with alpha at the end.
    EXPECT_EQ(ParseHexColor("#80102030"), QColor(0x10, 0x20, 0x30, 0x80));
    for (const char* text : {"red", "#12345", ""})
        EXPECT_FALSE(ParseHexColor(text).isValid()) << text;
}

TEST(ApplicationStyleManager, ReportsADefaultThemeThatCannotBeReadAndGoesOnWithoutColours) {
    const auto telemetry = std::make_shared<ErrorTelemetry>();
    const ScopedService telemetryService(Service::Telemetry, telemetry);
    for (const char* json : {"", "null", R"({"Primary": 3})"}) {
        const LogCapture log;
        // Reading the defaults must not throw even when they are unusable, since there is nothing
        // further to fall back on. The result is a table of invalid colours.
        const ColorTable colors = ApplicationStyleManager::ReadDefaultTheme(json);
        EXPECT_FALSE(colors[Primary_Intensity500].isValid()) << json;
        // Transparent does not depend on the text that was read, so it is there even when the rest
        // is missing.
        EXPECT_EQ(colors[Transparent], QColor(255, 255, 255, 0)) << json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Colors could not be initialized!")) << json;
    }
    // One report for each of the three texts, with the same message.
    EXPECT_EQ(telemetry->Errors, QStringList(3, "Colors could not be initialized!"));
}

TEST(ApplicationStyleManager, APackageThemeFadesIntoAnOpenWindow) {
    // A transition of one second leaves time to pass through colours between the old and the new
    // one.
    TestWindow window({.ThemeTransition = 1s});
    // The four squares get the same colour in different ways: by property, by style, by shade and
    // as the tint of an image. Each binding has to follow the change.
    window.ShowQml(R"(Row {
        Rectangle { width: 50; height: 50; color: Theme.Primary_Intensity500 }
        Rectangle { width: 50; height: 50; color: Theme.Color(ApplicationStyle.Primary_Intensity500) }
        Rectangle { width: 50; height: 50; color: Theme.Shade(ColorStyle.Primary, ColorIntensity.Intensity500) }
        AppImage { width: 50; height: 50; source: Icon.CircleBigFilled; color: Theme.Primary_Intensity500 }
    })");
    const auto shownColors = [&] {
        // The squares are 50 wide and stand side by side, so their centres lie at 25, 75, 125 and
        // 175.
        return QList{window.ColorAt({25, 25}), window.ColorAt({75, 25}), window.ColorAt({125, 25}),
                     window.ColorAt({175, 25})};
    };
    EXPECT_THAT(shownColors(), testing::Each(DefaultPrimary));
    QList<QColor> steps;
    // The subscription is held in a variable for the whole test, so that the colours reported
    // during the fade are collected.
    const auto subscription = Observe([&] { return window.Styles().GetColor(Primary_Intensity500); },
                                      [&](const QColor& color) { steps += color; });

    InstallTheme(window, RedPrimary);
    // Red is the end of the fade. The squares are compared after it, as their colours are still
    // moving before.
    WaitUntil([&] { return steps.contains(QColor(Qt::red)); });

    EXPECT_GT(steps.size(), 1);
    EXPECT_THAT(shownColors(), testing::Each(QColor(Qt::red)));
}

TEST(ApplicationStyleManager, AThemeThatIsThereAtTheStartKeepsTheDefaultsForWhatItOmits) {
    TestWindow window;
    // Written without a notification; a second manager is then made on the same data path and has
    // to find the file on its own at construction.
    WriteThemeFile(window, "lightTheme.json", RedPrimary);
    const auto styles =
        Make<ApplicationStyleManager>(ApplicationStyleManager::Options{window.DataPath()}, Shared(&window.Device()));
    EXPECT_EQ(styles->GetColor(Primary_Intensity500), QColor(Qt::red));
    // The theme says nothing of this intensity, so the default shows through.
    EXPECT_EQ(styles->GetColor(Primary_Intensity400), QColor("#61A3D3"));
}

TEST(ApplicationStyleManager, ABrokenThemeFallsBackToTheDefaultAndIsReported) {
    LogCapture log;
    TestWindow window;
    const auto telemetry = std::make_shared<ErrorTelemetry>();
    const ScopedService telemetryService(Service::Telemetry, telemetry);
    // Flaws of different kinds: a text cut short, an unknown style, an unknown intensity, a list
    // for a colour, a version given as text, a logo entry within a colour section, and a list at
    // the top. All but the last also carry a valid green, so a theme accepted in part would show
    // up as green instead of the default.
    for (const char* json : {
             R"({"Primary": {"Intensity500": "#0F0")",
             R"({"Primary": {"Intensity500": "#0F0"}, "Secondary": {}})",
             R"({"Primary": {"Intensity500": "#0F0", "Intensity550": "#0F0"}})",
             R"({"Primary": {"Intensity500": ["#0F0"]}})",
             R"({"Primary": {"Intensity500": "#0F0"}, "Version": "3"})",
             R"({"Primary": {"Intensity500": "#0F0", "LogoConfig": {"LogoHeight": "tall"}}})",
             "[]",
         }) {
        // Red goes in first, so the check can tell a return to the default from simply keeping the
        // theme before.
        InstallTheme(window, RedPrimary);
        // Log and reports are emptied after the red theme is in, so what is found below comes from
        // the broken one.
        log.Clear();
        telemetry->Errors.clear();
        InstallTheme(window, json);
        EXPECT_EQ(window.Styles().GetColor(Primary_Intensity500), DefaultPrimary) << json;
        EXPECT_TRUE(log.Contains("Custom color theme could not be initialized.")) << json;
        EXPECT_EQ(telemetry->Errors.size(), 1) << json;
    }
}

TEST(ApplicationStyleManager, FollowsADarkDesktopOnlyWhereThatIsSupported) {
    for (const bool supported : {true, false}) {
        const LogCapture log;
        TestWindow window({.SupportDarkTheme = supported});
        window.Device().SetTheme(Theme::Dark);
        // Where dark is not supported, the manager stays light although the device asks for dark.
        EXPECT_EQ(window.Styles().Theme(), supported ? Theme::Dark : Theme::Light);
        EXPECT_EQ(window.Styles().BackgroundColorAsHtml(), supported ? "#242526" : "#FFFFFF");

        // A package's only theme serves for both.
        InstallTheme(window, RedPrimary, supported ? "lightTheme.json" : "darkTheme.json");
        EXPECT_EQ(window.Styles().GetColor(Primary_Intensity500), QColor(Qt::red));
        EXPECT_TRUE(log.Contains(supported ? "Using Light instead" : "Using Dark instead"));
    }
}

/// The contrast ratio of two colours, from their relative luminance (1 for equal colours, 21 for black on white).
double ContrastRatio(const QColor& first, const QColor& second) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            // Undoes the sRGB curve, with its straight part near black, because luminance is a sum
            // of linear light and not of the stored values.
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    // The list form, as the two-argument one answers references to the temporaries.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    // The 0.05 also keeps the division from failing for black: white on black gives 1.05 / 0.05 =
    // 21.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST(ApplicationStyleManager, TheDarkThemesSelectionsAndMenusKeepTheirTextReadable) {
    TestWindow window({.SupportDarkTheme = true});
    window.Device().SetTheme(Theme::Dark);
    const struct {
        ApplicationStyle Text, Background;
    } pairs[] = {
        {Neutral_Intensity900, Primary_Intensity100}, // text on a selected control
        {General_IntensityWhite, Primary_Intensity100},
        {ContextMenu_BrandItemTextPrimary, ContextMenu_BrandItemSelected},
        {ContextMenu_BrandItemTextSecondary, ContextMenu_BrandItemSelected},
        {ContextMenu_BrandItemTextPrimary, ContextMenu_BrandItemMouseover},
        {ContextMenu_BrandItemTextPrimary, Neutral_IntensityX900}, // the more menu's panel
    };
    for (const auto& [text, background] : pairs) {
        // 4.5 is the least contrast that the WCAG ask for text of normal size at level AA.
        EXPECT_GE(ContrastRatio(window.Styles().GetColor(text), window.Styles().GetColor(background)), 4.5)
            << NameOf(text).toStdString() << " on " << NameOf(background).toStdString();
    }
    // Readable text is not enough: a selection in the colour of the card would meet the contrast
    // and still be invisible.
    EXPECT_NE(window.Styles().GetColor(ContextMenu_BrandItemSelected),
              window.Styles().GetColor(General_IntensityWhiteX1))
        << "a selected row stands out from the menu's card";
}

TEST(ApplicationStyleManager, RegistersThePackagesLogos) {
    using namespace LogoConfigConstants;
    // Both forms are needed because the logo of the spacious list header is registered for the
    // phone and not for the desktop.
    for (const FormFactor idiom : {FormFactor::Desktop, FormFactor::Phone}) {
        const LogCapture log;
        TestWindow window({.Idiom = idiom});
        const auto& styles = window.Styles();
        // The logo file is written before the theme that names it, since a logo whose file is
        // missing is replaced by the emblem.
        WriteThemeFile(window, "logo.svg", "<svg/>");
        InstallTheme(window, R"({
            "AppFrame": {"LogoConfig": {"Logo": "logo.svg", "Margins": "8, 4", "LogoHeight": 40,
                                        "HorizontalAlignment": "Right", "VerticalAlignment": 0}},
            "ListHeaderSpacious": {"LogoConfig": {"Margins": "8"}},
            "ListHeaderCompact": {"LogoConfig": {"Margins": "1,2,3,4"}},
            "MoreMenuCompact": {"Ignored": [], "LogoConfig": {"Logo": "gone.png", "Margins": "1,2,3"}}})");

        const LogoConfig frame = styles.GetLogoConfig(AppFrameLogo::Key).value();
        EXPECT_EQ(frame.Logo, ThemeFolder(window) + "/logo.svg");
        // Two numbers stand for the sides and for top and bottom, so "8, 4" becomes 8, 4, 8, 4.
        EXPECT_EQ(frame.ParsedMargins, Thickness(8, 4, 8, 4));
        EXPECT_EQ(frame.LogoHeight, 40);
        // Alignments are read as names or as numbers: the vertical 0 is the top. Right is kept at
        // this stage; it is the title bar that turns it into the centre.
        EXPECT_EQ(frame.Alignment(), Qt::AlignRight | Qt::AlignTop);
        EXPECT_EQ(styles.GetLogoConfig(ListHeader::CompactKey).value().ParsedMargins, Thickness(1, 2, 3, 4));
        // The picture does not exist and three margins are no valid form. The entry survives with
        // the emblem and default margins instead of being dropped.
        EXPECT_EQ(styles.GetLogoConfig(MoreMenuCompact::Key), LogoConfig{.Logo = Icon::TambrelEmblem});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "The margins config '1,2,3' have wrong format"));
        EXPECT_EQ(styles.GetLogoConfig(ListHeader::SpaciousKey).has_value(), idiom == FormFactor::Phone);

        // A theme that cannot be read costs its colours, not the logos.
        InstallTheme(window, R"({"AppFrame": {"LogoConfig": {"Margins": "2"}}, "Primary": {"Intensity550": "#0F0"}})");
        EXPECT_TRUE(log.Contains("Custom color theme could not be initialized."));
        EXPECT_EQ(styles.GetLogoConfig(AppFrameLogo::Key), frame);

        InstallTheme(window, RedPrimary);
        // A theme that can be read but names no logo does remove the earlier one.
        EXPECT_FALSE(styles.GetLogoConfig(AppFrameLogo::Key));
    }
}

TEST(ApplicationStyleManager, AConfirmedLogoutRemovesThePackagesThemeAtOnce) {
    TestWindow window({.ThemeTransition = 1s});
    InstallTheme(window, R"({"Primary": {"Intensity500": "#F00"},
                             "ListHeaderCompact": {"Background": "#F00", "LogoConfig": {}}})");
    // Waits until the fade has left the default, so the logout meets a theme that is in force and
    // possibly still changing.
    WaitUntil([&] { return window.Styles().GetColor(Primary_Intensity500) != DefaultPrimary; });

    window.Styles().NotifyLoggedOut();

    // Checked with no wait in between, although the window has a transition of one second: the
    // logout must not fade.
    EXPECT_EQ(window.Styles().GetColor(Primary_Intensity500), DefaultPrimary);
    // Reads the table itself, where a missing colour is invalid. GetColor would answer black and
    // hide the difference.
    EXPECT_FALSE(window.Styles().Colors()[ListHeaderCompact_Background].isValid());
    EXPECT_FALSE(window.Styles().GetLogoConfig(LogoConfigConstants::ListHeader::CompactKey));
    // With the folder gone, a later reload cannot bring the theme back.
    EXPECT_FALSE(QFileInfo::exists(ThemeFolder(window)));
}

TEST(ApplicationStyleManager, KeepsAThemeWhoseFlawsDoNoHarm) {
    const LogCapture log;
    TestWindow window;
    // The file really exists, one level above the theme folder, so the refusal below is due to its
    // place and not to a missing file.
    WriteThemeFile(window, "../private.png", "");
    InstallTheme(window, R"({"Primary": {"Intensity500": "#F00", "Intensity400": "bluish"},
                             "Card": {"Background": "#0F0"},
                             "AppFrame": {"LogoConfig": {"Logo": "../private.png"}},
                             "MoreMenuCompact": {"LogoConfig": {"LogoHeight": "tall"}},
                             "MoreMenuSpacious": "none"})");

    const auto& styles = window.Styles();
    EXPECT_EQ(styles.GetColor(Primary_Intensity500), QColor(Qt::red));
    // "bluish" is no colour text, so this one entry keeps its default while the red beside it is
    // accepted.
    EXPECT_EQ(styles.GetColor(Primary_Intensity400), QColor("#61A3D3"));
    // A path that leads out of the theme folder is replaced by the emblem; the rest of the entry
    // stays.
    EXPECT_EQ(styles.GetLogoConfig(LogoConfigConstants::AppFrameLogo::Key).value().Logo, Icon::TambrelEmblem);
    // A height that is no number costs this logo its entry, but not the theme its colours.
    EXPECT_FALSE(styles.GetLogoConfig(LogoConfigConstants::MoreMenuCompact::Key));
    // Card has no style for Background. The pair is logged and skipped.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "application style for tuple (Card, Background)."));
}

TEST(ApplicationStyleManager, ReadsAThemeInTheEncodingThatItsMarkNames) {
    TestWindow window;
    for (const auto encoding : {QStringEncoder::Utf8, QStringEncoder::Utf16LE}) {
        // Puts the defaults back first, so the red of the round before cannot pass for that of the
        // new encoding.
        InstallTheme(window, "{}");
        // The byte order mark comes first in the file and is what tells the reader which of the
        // two encodings follows.
        InstallTheme(window, QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(QString(RedPrimary)));
        EXPECT_EQ(window.Styles().GetColor(Primary_Intensity500), QColor(Qt::red)) << encoding;
    }
}

} // namespace
} // namespace Korvid
