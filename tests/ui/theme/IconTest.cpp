/*
 * Checks how icon keys turn into embedded resource names and font characters, and that the
 * pictures can be seen when drawn. The first tests call the lookup functions directly and compare
 * with fixed names. The later ones feed the resolved names to QML sheets, save screenshots for a
 * person to look at, and measure pixels in both themes. Adding or removing a stock icon changes
 * the totals that the contact sheet expects.
 */
#include "framework/errors/Exception.h"
#include "framework/errors/KeyNotFoundException.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/Ink.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/icons/IconUtils.h"

#include <QFile>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum Icon::Size;
using IconUtils::GetIcon;
using IconUtils::GetIconChar;

// A missing size falls back to one that exists: Correction asked for as Large gives the Small
// file, and Agenda has a file without a size suffix. Keys are case-sensitive, so agenda gives the
// placeholder, while a name without the exact stock- prefix comes back unchanged.
TEST(Icons, ResolvesStockKeysToTheNearestVariant) {
    const struct {
        const char* Name;
        Icon::Size Size;
        const char* Resource;
    } cases[] = {
        {"stock-ArrowRightCorner", Large, "Korvid.svg.icons.Arrow_Right_Corner_Large.svg"},
        {"stock-Agenda", Small, "Korvid.svg.icons.Agenda.svg"},
        {"stock-Correction", Large, "Korvid.svg.icons.Correction_Small.svg"},
        {"stock-Service", Regular, "Korvid.svg.icons.Service_Small.svg"},
        {"stock-agenda", Small, "Korvid.svg.icons.Placeholder_Small.svg"},
        {"Stock-Agenda", Small, "Stock-Agenda"},
    };
    for (const auto& [name, size, resource] : cases)
        EXPECT_EQ(GetIcon(name, size), resource);
    // The key is a good one, as the table shows, so it is the size from the cast that is refused.
    EXPECT_THROW(GetIcon("stock-Agenda", Icon::Size(3)), ArgumentException);
}

// A misspelt key shows the dashed placeholder, and the log says which key it was, once. Wherever a picture goes, a
// stock key names its icon.
TEST(Icons, AnUnknownKeyIsLoggedWithItsNameAndAPictureMayBeAStockKey) {
    // Has to exist before the first lookup, since the warning for a key comes just once.
    const LogCapture log;
    // The closing quote is part of the search, so a warning about 'stock-Trashcann' does not count
    // as one about 'stock-Trashcan'.
    const auto warningsAbout = [&](const QString& name) {
        return std::ranges::count_if(log.Entries(), [&](const LogEntry& entry) {
            return entry.Level == LogLevel::Warn && entry.Message.contains(u'\'' + name + u'\'');
        });
    };
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(GetIcon("stock-Cartt"), Icon::Placeholder);
    EXPECT_EQ(warningsAbout("stock-Cartt"), 1);

    TestWindow window;
    // The same misspelt key is used twice, in two sizes, to show that a second image adds no
    // second warning.
    window.ShowQml(R"(Row {
        AppImage { objectName: "known"; width: 24; height: 24; source: "stock-Trashcan" }
        AppImage { objectName: "unknown"; width: 24; height: 24; source: "stock-Trashcann" }
        AppImage { width: 32; height: 32; source: "stock-Trashcann" }
    })");
    constexpr int Ready = 1; // Image.Ready
    // Images may load after the QML is shown, so the status is polled.
    WaitUntil([&] { return window.Property("known", "status").toInt() == Ready; });
    EXPECT_EQ(window.Property("unknown", "status").toInt(), Ready) << "the placeholder";
    EXPECT_EQ(warningsAbout("stock-Trashcann"), 1);
    EXPECT_EQ(warningsAbout("stock-Trashcan"), 0) << log.Text();
}

TEST(Icons, KnowsTheirFontCharacters) {
    EXPECT_EQ(GetIconChar("stock-Book", Small), QChar(0xE534));
    // A resource name works as well as a stock key: ButtonClose is Korvid.svg.icons.Close.svg.
    EXPECT_EQ(GetIconChar(Icon::ButtonClose), QChar(0xE220));
    // There is no placeholder character to fall back on, unlike with GetIcon: a missing one
    // throws.
    EXPECT_THROW(GetIconChar("stock-MaterialClock", Large), KeyNotFoundException);
    EXPECT_THROW(GetIconChar("stock-Microsoft", Small), KeyNotFoundException);
    EXPECT_THROW(GetIconChar("photo.png"), KeyNotFoundException);
}

// Views and stored data name these images by their resource names, so each keeps its name and is embedded.
TEST(Icons, NamesEveryFixedImageByItsResourceName) {
    const std::pair<QString, const char*> cases[] = {
        {Icon::BrandAssetsOrbekBig, "Korvid.svg.brandassets-orbek-big.png"},
        {Icon::SiteNotFoundError, "Korvid.svg.site_not_found.png"},
        {Icon::ThumbnailPlaceholder, "Korvid.svg.Thumbnail_placeholder.png"},
        {Icon::ProgressStepDone, "Korvid.svg.progress-step-done.svg"},
        {Icon::ProgressStepOpen, "Korvid.svg.progress-step-open.svg"},
        {Icon::ProgressStepSkipped, "Korvid.svg.progress-step-skipped.svg"},
        {Icon::LoginBackground, "Korvid.svg.login-background.png"},
        {Icon::LoginLogo, "Korvid.svg.logo-tambrel.svg"},
        {Icon::EnvironmentSelectionProd, "Korvid.svg.environmentIcons.prod.svg"},
        {Icon::EnvironmentSelectionDev, "Korvid.svg.environmentIcons.dev.svg"},
        {Icon::SpheresQuestion, "Korvid.svg.Spheres_Question.png"},
        {Icon::TimePlaceholder, "Korvid.svg.Time.png"},
        {Icon::AuthOrDownloadError, "Korvid.svg.images.ErrorState-Spheres-Error.png"},
        {Icon::ButtonMenu, "Korvid.svg.icons.More.svg"},
        {Icon::ButtonClose, "Korvid.svg.icons.Close.svg"},
    };
    for (const auto& [constant, name] : cases) {
        EXPECT_EQ(constant, name);
        // The comparison above guards the spelling, this one that a file of that name is really
        // built into the resources.
        EXPECT_TRUE(QFile::exists(u":/Korvid/images/"_s + name)) << name;
    }
}

// Look at build/screenshots/theme/icons-*.png after changing assets/icons.txt.
TEST(Icons, ContactSheetShowsEveryVariantInLightAndDark) {
    QVariantList icons;
    // A set, because sizes that fall back to the same file count once: 254 keys in three sizes are
    // 762 lookups but 686 files.
    QSet<QString> variants;
    for (const QString& key : IconUtils::StockKeys()) {
        const QStringList resources{GetIcon(key, Small), GetIcon(key, Regular), GetIcon(key, Large)};
        // The first six characters are the stock- prefix. The resources go in as Small, Regular,
        // Large, and the QML reads them by index, 2 first, so the order here has to match.
        icons += QVariantMap{{"name", key.mid(6)}, {"resources", resources}};
        variants.unite({resources.begin(), resources.end()});
    }
    EXPECT_EQ(icons.size(), 254);
    EXPECT_EQ(variants.size(), 686);

    // Fits the grid exactly: 16 columns of 120 are 1920, and 254 icons need 16 rows of 76, which
    // are 1216.
    TestWindow window({.Size = {1920, 1216}});
    window.ShowQml(R"(Rectangle {
        id: sheet
        property var icons
        color: Theme.General_IntensityWhiteX1
        Grid {
            columns: 16
            Repeater {
                model: sheet.icons
                Column {
                    id: cell
                    required property var modelData
                    width: 120; height: 76; padding: 6
                    Row {
                        spacing: 4
                        AppIcon { objectName: "icon"; source: cell.modelData.resources[2]; size: Device.Icon48 }
                        AppIcon { objectName: "icon"; source: cell.modelData.resources[1] }
                        AppIcon { objectName: "icon"; source: cell.modelData.resources[0]; size: Device.Icon16 }
                    }
                    AppLabel { text: cell.modelData.name; font.pixelSize: 10; color: Theme.Neutral_Intensity700 }
                }
            }
        }
    })",
                   {{"icons", icons}});

    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        window.Device().SetTheme(theme);
        window.SaveScreenshot(theme == Theme::Light ? "theme/icons-light" : "theme/icons-dark");
        // Scaled to the window's logical size, so that scene coordinates can be used as pixels on
        // a screen with a higher pixel ratio.
        const QImage sheet = window.Grab().scaled(window.Window().size());
        const QColor background = window.Styles().GetColor(ApplicationStyle::General_IntensityWhiteX1);
        const auto items = window.FindAll("icon");
        // Stops here on a wrong count, as the loop below would otherwise pass with no icons found.
        ASSERT_EQ(items.size(), 3 * 254);
        for (const QQuickItem* icon : items) {
            // Cuts out just this icon's rectangle, so that neighbours and labels add nothing to
            // its ink.
            const QImage picture = sheet.copy(icon->mapRectToScene(icon->boundingRect()).toRect());
            // The background is that of the present theme, so an icon drawn in the sheet's own
            // colour would fail.
            EXPECT_GE(InkIn(picture, background), 6) << icon->property("source").toString();
        }
    }
}

TEST(Icons, ArtworkShowsOnLightAndDarkBackgrounds) {
    QStringList images;
    for (const QString& name : QDir(":/Korvid/images").entryList()) {
        // Leaves out the icons, which have their own sheet, and the background, which is used here
        // as the backdrop.
        if (!name.startsWith(Icon::IconsBasePath) && name != Icon::LoginBackground)
            images += name;
    }
    // Room for the same grid twice: four columns of 200 over the background on the left, and again
    // beside it on the right.
    TestWindow window({.Size = {1600, 1000}});
    window.ShowQml(R"(Item {
        id: sheet
        property var images
        AppImage { width: 800; height: 1000; source: Icon.LoginBackground; fillMode: Image.PreserveAspectCrop }
        Row {
            Repeater {
                model: 2
                Grid {
                    columns: 4
                    Repeater {
                        model: sheet.images
                        Item {
                            required property string modelData
                            width: 200; height: 200
                            AppImage {
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth * 2, 190); height: Math.min(implicitHeight * 2, 190)
                                source: parent.modelData
                            }
                        }
                    }
                }
            }
        }
    })",
                   {{"images", images}});
    window.SaveScreenshot("theme/artwork");

    // White text lies anywhere on the sign-in background.
    window.ShowQml("AppImage { source: Icon.LoginBackground; fillMode: Image.PreserveAspectCrop }");
    window.SaveScreenshot("theme/login-background");
    // Each of the 160 cells averages about 100 by 100 pixels, so a single bright speck passes
    // while a bright patch fails.
    const QImage coarse = window.Grab().scaled(16, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Walks row by row: index 37 is column 5 in row 2.
    for (int index = 0; index < 16 * 10; ++index)
        EXPECT_LT(qGray(coarse.pixel(index % 16, index / 16)), 110);
}

} // namespace
} // namespace Korvid
