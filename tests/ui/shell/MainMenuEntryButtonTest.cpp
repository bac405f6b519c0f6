#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "ui/shell/menu/MainMenuEntry.h"
#include "ui/shell/menu/MainMenuItem.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QQuickItem>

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

INSTANTIATE_TEST_SUITE_P(Themes, MainMenuEntryButtonTest, testing::Values(Theme::Light, Theme::Dark),
                         [](const auto& info) { return info.param == Theme::Dark ? "Dark" : "Light"; });

} // namespace
} // namespace Korvid
