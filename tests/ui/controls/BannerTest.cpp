/*
 * Lays out two banners in a column 420 wide, one with an empty icon and no button, one with an
 * icon, a long title and a button, and measures where their parts stand. The models stay in the
 * test's hands, so a later change to one must reach the label already shown.
 */
#include "ui/controls/ControlsTest.h"
#include "ui/controls/banner/BannerViewModel.h"

namespace Korvid {
namespace {

using BannerTest = ControlsTest;

TEST_F(BannerTest, WrapsItsMessageBesideTheIconAndKeepsTheButtonAtTheEnd) {
    const auto plain = Make<BannerModel>();
    plain->SetTitle("Your session has expired.");
    plain->SetIcon("");
    int retries = 0;
    const auto full = Make<BannerModel>();
    full->SetIcon("Korvid.svg.icons.Star.svg");
    full->SetTitle("The sign-in failed because the server could not be reached. Check the connection and try again in "
                   "a few minutes; your changes are kept on this device.");
    full->SetButton(Make<TextButtonModel>("RETRY", [&] {
        ++retries;
        return Task<>();
    }));
    Show(R"(Item {
        id: root
        property BannerViewModel plain
        property BannerViewModel full
        Column {
            y: 20; width: 420; spacing: 20
            Banner { objectName: "plain"; width: parent.width; viewModel: root.plain }
            Banner { objectName: "full"; width: parent.width; viewModel: root.full }
        }
    })",
         {{"plain", Kept(Make<BannerViewModel>(plain))}, {"full", Kept(Make<BannerViewModel>(full))}});
    const QQuickItem* first = window.Find("plain");
    // Both banners hold parts of the same names, so each lookup starts from its own banner.
    // Without an icon the text begins at 24; with one, at 44.
    EXPECT_EQ(window.BoundsOf(window.Find("banner.text", const_cast<QQuickItem*>(first))).left(), 24);
    EXPECT_FALSE(window.IsShown("banner.button", const_cast<QQuickItem*>(first)));

    QQuickItem* second = window.Find("full");
    const QRectF text = window.BoundsOf(window.Find("banner.text", second));
    const QRectF button = window.BoundsOf(window.Find("banner.button", second));
    EXPECT_EQ(text.left(), 16 + 20 + 8);
    EXPECT_GT(text.height(), 3 * window.Property(window.Find("banner.text", second), "font.pixelSize").toDouble());
    // The column begins at 0 and is 420 wide, so the button ends 16 before its edge.
    EXPECT_EQ(button.right(), 404);
    EXPECT_LE(text.right(), button.left() - 5);
    // The height follows the wrapped text, so a longer message makes the banner taller.
    EXPECT_EQ(window.BoundsOf(second).height(), text.height() + 32);
    SaveInBothThemes("banner");

    window.Click(window.Find("banner.button", second));
    EXPECT_EQ(retries, 1);
    plain->SetTitle("Signed out.");
    EXPECT_EQ(window.TextOf(window.Find("banner.text", window.Find("plain"))), "Signed out.");
}

} // namespace
} // namespace Korvid
