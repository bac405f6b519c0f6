/*
 * Checks the main menu's overflow in two parts: the rules that turn a package's logo configuration
 * into sizes, margins, colours and log lines, and the menu itself as a side panel and as a phone's
 * sheet. The fixture writes theme files into the window's data folder and has the device reload
 * them, so a test changes the logo by writing them again, even while the menu is open. OpenMore
 * passes three entries to the provider and waits for the menu; their actions add their ids to
 * taps.
 */
#include "accessibility/ControlAudit.h"
#include "support/logging/LogCapture.h"
#include "ui/menus/MenusTest.h"
#include "ui/menus/items/MenuHelper.h"
#include "ui/menus/views/MoreMenuLogo.h"
#include "ui/theme/icons/Icon.h"
#include "ui/theme/overlays/PopupAnimation.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace Korvid {
namespace {

using MoreMenuLogo::Form;

// One row of the table: the form and the configured values, then what the container must hold
// afterwards. An empty optional stands for a height that the configuration leaves out.
struct LogoCase {
    Form Place;
    std::optional<int> AreaHeight;
    std::optional<int> LogoHeight;
    Thickness Margins;
    int ExpectedArea;
    int ExpectedLogo;
    Thickness ExpectedMargins;
    /// The number of Error lines.
    int Errors;
};

TEST(MoreMenuLogoTest, TheLogoAreaStaysWithinTheLimitsOfItsForm) {
    // A spacious area is capped at 160 and falls to 0 with an error when its height is missing. A
    // compact one is capped at 128, and a missing height or one of 16 gives 16 with an error,
    // while 17 passes. The logo never exceeds its area: 50 in an area of 40 becomes 40. A compact
    // logo without a height, or with 16, fills the area. Compact drops the margins silently;
    // spacious drops them with an error when they don't fit: 10 + 30 + 10 is more than 40, but 5 +
    // 30 + 5 just fits.
    const LogoCase cases[] = {
        {Form::Spacious, std::nullopt, std::nullopt, {}, 0, 0, {}, 1},
        {Form::Spacious, 200, std::nullopt, {}, 160, 0, {}, 0},
        {Form::Spacious, 50, std::nullopt, {}, 50, 0, {}, 0},
        {Form::Spacious, 40, 50, {}, 40, 40, {}, 0},
        {Form::Compact, std::nullopt, std::nullopt, {}, 16, 16, {}, 1},
        {Form::Compact, 16, std::nullopt, {}, 16, 16, {}, 1},
        {Form::Compact, 17, std::nullopt, {}, 17, 17, {}, 0},
        {Form::Compact, 300, std::nullopt, {}, 128, 128, {}, 0},
        {Form::Compact, 40, 16, {}, 40, 40, {}, 0},
        {Form::Compact, 40, 30, {}, 40, 30, {}, 0},
        {Form::Compact, 40, 50, {}, 40, 40, {}, 0},
        {Form::Compact, 40, 30, {0, 10, 0, 10}, 40, 30, {}, 0},
        {Form::Spacious, 40, 30, {0, 10, 0, 10}, 40, 30, {}, 1},
        {Form::Spacious, 40, 30, {3, 5, 3, 5}, 40, 30, {3, 5, 3, 5}, 0},
    };
    for (const LogoCase& test : cases) {
        // A new capture and container for every row, so that neither errors nor values carry over
        // from the row before.
        const LogCapture log;
        LogoConfigContainer container;
        MoreMenuLogo::Apply(container,
                            {.Logo = "logo.png",
                             .ParsedMargins = test.Margins,
                             .LogoHeight = test.LogoHeight,
                             .LogoAreaHeight = test.AreaHeight,
                             .LogoAreaBackground = "#FF0000",
                             .HorizontalAlignment = HorizontalLogoAlignment::Right,
                             .VerticalAlignment = VerticalLogoAlignment::Top},
                            test.Place);
        // A height that was left out shows as -1 in the failure message.
        const auto where = testing::Message() << int(test.Place) << " " << test.AreaHeight.value_or(-1) << " "
                                              << test.LogoHeight.value_or(-1);
        EXPECT_EQ(container.LogoAreaHeight(), test.ExpectedArea) << where;
        EXPECT_EQ(container.LogoHeight(), test.ExpectedLogo) << where;
        EXPECT_EQ(container.Margins(), test.ExpectedMargins) << where;
        EXPECT_EQ(container.LogoSource(), "logo.png");
        EXPECT_EQ(container.LogoAreaBackground(), QColor(Qt::red));
        EXPECT_EQ(container.HorizontalAlignment(), Qt::AlignRight);
        EXPECT_EQ(container.VerticalAlignment(), Qt::AlignTop);
        EXPECT_EQ(int(std::ranges::count(log.Entries(), LogLevel::Error, &LogEntry::Level)), test.Errors) << where;
    }
}

TEST(MoreMenuLogoTest, WhatIsMissingOrWrongIsCentredOnATransparentAreaAndLogged) {
    const LogCapture log;
    LogoConfigContainer container;
    // The height of 60 lies within the compact limits, so what is tested here is the missing
    // background and alignments.
    MoreMenuLogo::Apply(container, {.LogoAreaHeight = 60}, Form::Compact);
    EXPECT_EQ(container.LogoAreaBackground(), QColor(Qt::transparent));
    EXPECT_EQ(container.HorizontalAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(container.VerticalAlignment(), Qt::AlignVCenter);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MenuLogoAreaBackground was null or empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Horizontal alignment was null"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vertical Alignment was null"));

    // A package author is told what is wrong with the text; the side panel's line also says what a code looks like.
    MoreMenuLogo::Apply(container, {.LogoAreaBackground = "#30FFFFFF"}, Form::Spacious);
    // Of eight hex digits the first two are the alpha, so this is white at alpha 0x30 and not an
    // opaque colour.
    EXPECT_EQ(container.LogoAreaBackground(), QColor::fromRgba(0x30FFFFFF));
    for (const Form form : {Form::Spacious, Form::Compact}) {
        // One capture for each form, or the line logged for the first could satisfy the check of
        // the second.
        const LogCapture wrong;
        MoreMenuLogo::Apply(container, {.LogoAreaBackground = "light blue"}, form);
        EXPECT_EQ(container.LogoAreaBackground(), QColor(Qt::transparent));
        const QString expected = u"MenuLogoAreaBackground was not a true Hex Color Code : light blue, reverting to "
                                 u"Default background color. Please make sure that the color code was correct"_s +
                                 (form == Form::Spacious ? u", Error : "_s : QString());
        // The side panel's line goes on after "Error : ", so its start is compared; the sheet's
        // line must match to its end.
        EXPECT_TRUE(std::ranges::any_of(wrong.Entries(), [&](const LogEntry& entry) {
            return entry.Level == LogLevel::Error &&
                   (form == Form::Spacious ? entry.Message.startsWith(expected) : entry.Message == expected);
        })) << int(form);
    }
}

/// The main menu's overflow, with a package theme that has a logo for both forms.
class MoreMenuTest : public MenusTest {
protected:
    explicit MoreMenuTest(const TestWindowOptions& options = {}) : MenusTest(options) { InstallLogoTheme(64); }

    // Writes the same configuration for light and dark, so that switching the theme keeps the
    // logo. The arguments vary the compact area's height and the spacious area's background; the
    // rest is fixed. Calling it again overwrites the files.
    void InstallLogoTheme(int compactAreaHeight, const QString& areaBackground = "#30FFFFFF") {
        const QString folder = window.DataPath() + "/customizing/package/theme";
        QDir().mkpath(folder);
        for (const char* name : {"lightTheme.json", "darkTheme.json"}) {
            // The file closes at the end of each pass, which puts its text on disk before the
            // reload after the loop.
            QFile file(folder + u'/' + QLatin1StringView(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // Doubled braces come out as single ones. The two plain pairs take areaBackground and
            // then compactAreaHeight, in the order of the arguments.
            file.write(Format(R"({{
                "MoreMenuSpacious": {{"LogoConfig": {{"LogoAreaHeight": 96, "LogoHeight": 48, "Margins": "0",
                    "LogoAreaBackground": "{}", "HorizontalAlignment": "Center", "VerticalAlignment": "Center"}}}},
                "MoreMenuCompact": {{"LogoConfig": {{"LogoAreaHeight": {}, "LogoHeight": 32, "Margins": "16, 0",
                    "LogoAreaBackground": "#30FFFFFF", "HorizontalAlignment": "Left", "VerticalAlignment": "Center"}}}}}})",
                              areaBackground, compactAreaHeight)
                           .toUtf8());
        }
        window.Device().NotifyToReloadTheme();
    }

    void OpenMore() {
        // The action copies this and id, because it runs after OpenMore has returned and its
        // locals are gone.
        const auto entry = [&](const QString& id, const QString& caption, const QString& icon) {
            return Make<NativePopupMenuItemModel>(
                NativePopupItem{.Id = id, .Caption = caption, .IconName = icon, .ActionAsync = [this, id]() -> Task<> {
                                    taps += provider->IsMenuOpen() ? id + " while open" : id;
                                    co_return;
                                }});
        };
        request = provider->OpenMoreMenuAsync({entry("settings", "Settings", "stock-Gear"),
                                               entry("info", "Information", "stock-Information"),
                                               entry("feedback", "Feedback", "stock-Message")});
        WaitForMenu();
    }
};

TEST_F(MoreMenuTest, ALargeScreenShowsAPanelBesideTheMainMenuThatOnlyAnEntryOrBackCloses) {
    OpenMore();
    const QRectF first = window.BoundsOf("settings");
    EXPECT_EQ(first.left(), IDeviceConfiguration::DesktopMenuWidth + 16);
    // The band has the theme's height of 96 and ends at the window's lower edge: its top is at 600
    // - 96 = 504.
    EXPECT_EQ(window.BoundsOf("logoArea"), QRectF(68, 600 - 96, 335, 96));
    EXPECT_EQ(window.TextOf("popupMenu:id"), "firstLevelMenu");
    EXPECT_EQ(window.Property("popupMenu", "animation").toInt(), int(PopupAnimation::MoveFromLeft));
    EXPECT_EQ(window.Property("popupMenu", "enterDuration").toInt(), 300);
    EXPECT_EQ(window.Property("popupMenu", "exitDuration").toInt(), 300);
    EXPECT_EQ(window.Property("logo", "color").value<QColor>(), QColor(Qt::white)) << "the panel is dark in light too";
    window.SaveScreenshot("menus/more-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/more-dark");
    EXPECT_EQ(window.Property("logo", "color").value<QColor>(), QColor(Qt::white));
    // The theme is still dark at this point, so the black logo follows from the band's light
    // colour and not from the theme.
    InstallLogoTheme(64, "#F0F0F0");
    EXPECT_EQ(window.Property("logo", "color").value<QColor>(), QColor(Qt::black)) << "a light band of the package's";
    InstallLogoTheme(64);

    // The band ends at 68 + 335 = 403, so x = 600 is on the page beside the panel.
    window.ClickAt({600, 300});
    EXPECT_TRUE(window.IsShown("settings")) << "the dimmed page keeps it open";
    window.Click("info");
    window.WaitUntilGone("popupMenu");
    Await(request);
    EXPECT_EQ(taps, QStringList{"info"});

    // The back button is tried over the page and over the place of the first entry. taps must stay
    // as it was, so over an entry it closes the menu without acting.
    for (const QPointF at : {QPointF(600, 300), first.center()}) {
        OpenMore();
        window.ClickAt(at, Qt::BackButton);
        window.WaitUntilGone("popupMenu");
        Await(request);
    }
    EXPECT_EQ(taps, QStringList{"info"});
}

TEST_F(MoreMenuTest, AThemeWithoutALogoHidesTheBandAtOnceAndATouchOnAnEntryActs) {
    OpenMore();
    ASSERT_TRUE(window.IsShown("logoArea"));
    const QString folder = window.DataPath() + "/customizing/package/theme";
    for (const char* name : {"lightTheme.json", "darkTheme.json"}) {
        QFile file(folder + u'/' + QLatin1StringView(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // An empty object is still valid JSON, so this is a theme that has no logo rather than one
        // that can't be read.
        file.write("{}");
    }
    window.Device().NotifyToReloadTheme();
    // Checked with no wait in between: the band must be gone by the time the notification returns.
    EXPECT_FALSE(window.IsShown("logoArea")) << "no band with the last theme's logo";

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint at = window.BoundsOf("feedback").center().toPoint();
    // A touch sequence is sent when its temporary is destroyed at the end of the statement, so
    // press and release arrive as two events.
    QTest::touchEvent(&window.Window(), screen.get()).press(0, at);
    QTest::touchEvent(&window.Window(), screen.get()).release(0, at);
    window.WaitUntilGone("popupMenu");
    Await(request);
    EXPECT_EQ(taps, QStringList{"feedback"});
}

TEST_F(MoreMenuTest, AScreenReaderNamesTheWayBackAndEveryOtherEntryByWhatItShows) {
    request = provider->OpenMoreMenuAsync(
        {MenuHelper::CreateBackButtonEntry(),
         Make<NativePopupMenuItemModel>(NativePopupItem{
             .Id = u"info"_s, .Caption = u"Information"_s, .ActionAsync = []() -> Task<> { co_return; }})});
    WaitForMenu();
    const ControlAudit audit = ControlAudit::Of(window.Window());
    EXPECT_THAT(audit.Faults, testing::IsEmpty());
    QStringList named;
    for (const AuditedControl& control : audit.Controls)
        named << control.Role + u' ' + control.Name;
    // ElementsAre fixes number and order too, so another control in the menu, such as a logo that
    // reads as a button, would fail here.
    EXPECT_THAT(named, testing::ElementsAre("Button Back", "Button Information"));
}

// The same entries and theme files on a phone's screen, where the MoreMenuCompact part of the
// theme applies: its area is 64 high and not 96.
class CompactMoreMenuTest : public MoreMenuTest {
protected:
    CompactMoreMenuTest() : MoreMenuTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(CompactMoreMenuTest, APhoneShowsTheMoreMenuAsADarkSheetUnderItsLogo) {
    OpenMore();
    const QRectF logo = window.BoundsOf("logoArea");
    EXPECT_EQ(logo.height(), 64);
    EXPECT_EQ(logo.width(), 390);
    // The extra 1 lets the band touch the first entry, which a bare less-than would refuse.
    EXPECT_LT(logo.bottom(), window.BoundsOf("settings").top() + 1);
    EXPECT_EQ(window.Property("logo", "color").value<QColor>(), QColor(Qt::white)) << "the sheet is dark";
    window.SaveScreenshot("menus/more-sheet-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("menus/more-sheet-dark");

    // The sheet is open during the reload, so this also shows that the limit holds for a menu that
    // is already on screen.
    InstallLogoTheme(300);
    EXPECT_EQ(window.BoundsOf("logoArea").height(), 128) << "at most 128 high, and at once";

    window.Click("feedback");
    window.WaitUntilGone("popupMenu");
    Await(request);
    EXPECT_EQ(taps, QStringList{"feedback"});
}

} // namespace
} // namespace Korvid
