#include "support/core/Await.h"
#include "support/ui/AccessibleStates.h"
#include "support/ui/TestWindow.h"
#include "ui/shell/menu/CaptionLines.h"
#include "ui/shell/menu/MainMenuEntry.h"
#include "ui/shell/menu/MainMenuItem.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace Korvid {
namespace {

/// An owner for which running an entry does nothing.
class NoOwner : public IMainMenuEntryOwner {
public:
    Task<> ActivateMenuItemAsync(std::shared_ptr<MainMenuEntry>, bool) override { co_return; }
};

/// The contrast of two colours as the accessibility guidelines define it: 1 for equal ones, 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// An entry of the large menu column on the black frame, with the pointer resting on it.
class MainMenuEntryButtonTest : public testing::TestWithParam<Theme> {
protected:
    MainMenuEntryButtonTest() {
        window.Device().SetTheme(GetParam());
        entry->SetIsActive(true);
        window.ShowQml(R"(import Tambrel.Shell
            Rectangle {
                property MainMenuEntry entry
                color: Theme.General_IntensityBlack
                MainMenuEntryLarge { y: 16; viewModel: parent.entry }
            })",
                       {{"entry", QVariant::fromValue(entry.get())}});
        button = window.Find(u"orders"_s);
        // The pointer may still rest on the entry of the window before, and a move to where it is moves nothing.
        window.MoveTo({1, 1});
        window.Hover(u"orders"_s);
        // The highlight fades in.
        WaitUntil([&] { return Color("currentBackgroundColor") == Color("svgHoverColor"); });
    }

    QColor Color(const char* property) const { return button->property(property).value<QColor>(); }

    NoOwner owner;
    std::shared_ptr<const int> lifetime = std::make_shared<int>();
    std::shared_ptr<MainMenuEntry> entry =
        Make<MainMenuEntry>(owner, lifetime,
                            std::make_shared<MainMenuItem>(MainMenuItem::Options{
                                .Id = u"orders"_s, .Caption = u"Orders"_s, .Icon = u"Korvid.svg.icons.Bookmark.svg"_s}),
                            true);
    TestWindow window{{.Size = {120, 90}}};
    QQuickItem* button = nullptr;
};

TEST_P(MainMenuEntryButtonTest, TheHoveredActiveEntryKeepsItsAccentReadableOnAVisibleHighlight) {
    const QColor highlight = Color("currentBackgroundColor");
    const QColor caption = window.Find(u"caption"_s, button)->property("color").value<QColor>();
    EXPECT_EQ(caption, Color("fillColor"));
    EXPECT_GE(Contrast(caption, highlight), 4.5)
        << caption.name().toStdString() << " on " << highlight.name().toStdString();
    // The highlight still stands out from the frame around it.
    EXPECT_GT(Contrast(highlight, Qt::black), 1.2) << highlight.name().toStdString();
    // And it is what the window shows, beside the icon and below the caption's line.
    const QQuickItem* label = window.Find(u"caption"_s, button);
    const QPointF beside = button->mapToScene({button->width() - 4, label->mapToItem(button, {0, 0}).y() - 4});
    EXPECT_EQ(window.ColorAt(beside).name(), highlight.name());

    window.SaveScreenshot(u"shell/main-menu-hovered-active-"_s + (GetParam() == Theme::Dark ? u"dark"_s : u"light"_s));
}

TEST_P(MainMenuEntryButtonTest, AScreenReaderHearsWhichEntryIsTheActiveOne) {
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)->state().selected);
    const auto changes = SpyOnAccessibleState(button, "selected");
    ASSERT_TRUE(changes);
    entry->SetIsActive(false);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->state().selected);
    EXPECT_EQ(changes->size(), 1);
}

TEST(MainMenuCaptionTest, BreaksOnlyBetweenWordsAndShowsEachCut) {
    const QFont font(u"Arial"_s, 10);
    const QFontMetricsF metrics(font);
    const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)) + 2; };
    // The lines, where "…" stands for the rest of a word that is cut at a place the font decides.
    const struct {
        const char* Caption;
        double Width;
        int MaxLines;
        const char* Lines;
    } cases[] = {
        {"Orders", width("Orders"), 2, "Orders"},
        {"Order inspections", width("inspections"), 2, "Order\ninspections"},
        {"Order inspections", width("Order inspections"), 2, "Order inspections"},
        // A word wider than the line is cut at its end, never carried on into the next line.
        {"Auftragsprüfungen", width("Auftrags"), 2, "Auftr…"},
        // What needs a third line ends the second.
        {"Open work orders", width("orders"), 2, "Open\nw…"},
        {"Open work orders", width("orders"), 1, "O…"},
        {"Order inspections", 0, 2, "Order inspections"},
    };
    for (const auto& c : cases) {
        const QString lines = CaptionLines::Fit(QString::fromUtf8(c.Caption), font, c.Width, c.MaxLines);
        QStringList pieces = QString::fromUtf8(c.Lines).split(u'…');
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(u"[^\n]*…"_s);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(lines).hasMatch())
            << c.Caption << " in " << c.Width << ": " << lines.toStdString();
        for (const QString& line : lines.split(u'\n'))
            EXPECT_TRUE(c.Width == 0 || metrics.horizontalAdvance(line) <= c.Width) << line.toStdString();
    }
}

// The large menu column is 68 wide: a caption of two words takes two lines, a longer word ends in an ellipsis, and a
// screen reader hears the whole caption.
TEST(MainMenuCaptionTest, TheMenuColumnShowsWhereACaptionIsCut) {
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        NoOwner owner;
        const auto lifetime = std::make_shared<const int>();
        QVariantList entries;
        std::vector<std::shared_ptr<MainMenuEntry>> kept;
        TestWindow window{{.Size = {360, 110}}};
        window.Device().SetTheme(theme);
        for (const auto& [id, caption] : {std::pair{"orders", "Orders"},
                                          {"work", "Work orders"},
                                          {"inspections", "Order inspections"},
                                          {"checks", "Auftragsprüfungen"},
                                          {"open", "Open work orders today"}}) {
            kept.push_back(Make<MainMenuEntry>(
                owner, lifetime,
                std::make_shared<MainMenuItem>(MainMenuItem::Options{.Id = QString::fromLatin1(id),
                                                                     .Caption = QString::fromUtf8(caption),
                                                                     .Icon = u"Korvid.svg.icons.Bookmark.svg"_s}),
                true));
            entries.append(QVariant::fromValue(kept.back().get()));
        }
        window.ShowQml(R"(import Tambrel.Shell
            Rectangle {
                property var entries
                color: Theme.General_IntensityBlack
                Row {
                    y: 8
                    Repeater { model: entries; MainMenuEntryLarge { required property var modelData; viewModel: modelData } }
                }
            })",
                       {{"entries", entries}});
        const auto caption = [&](const QString& id) { return window.Find(u"caption"_s, window.Find(id)); };
        EXPECT_EQ(caption(u"work"_s)->property("text"), "Work\norders");
        EXPECT_TRUE(caption(u"inspections"_s)->property("text").toString().startsWith(u"Order\ninspec"_s));
        EXPECT_TRUE(caption(u"inspections"_s)->property("text").toString().endsWith(u'…'));
        EXPECT_TRUE(caption(u"checks"_s)->property("text").toString().endsWith(u'…'));
        EXPECT_FALSE(caption(u"checks"_s)->property("text").toString().contains(u'\n'));
        for (const QString& id : {u"work"_s, u"inspections"_s, u"checks"_s, u"open"_s}) {
            EXPECT_FALSE(caption(id)->property("truncated").toBool()) << id.toStdString();
            EXPECT_LE(caption(id)->property("lineCount").toInt(), 2) << id.toStdString();
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find(u"checks"_s))->text(QAccessible::Name),
                  "Auftragsprüfungen");
        window.SaveScreenshot(u"shell/main-menu-captions-"_s + (theme == Theme::Dark ? u"dark"_s : u"light"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MainMenuEntryButtonTest, testing::Values(Theme::Light, Theme::Dark),
                         [](const auto& info) { return info.param == Theme::Dark ? "Dark" : "Light"; });

} // namespace
} // namespace Korvid
