/*
 * Checks how a row of tags is laid out and cut at the width it has. The geometry tests call
 * Compute with plain sizes and need no window. The window tests build tag view-models from script
 * snapshots, hand them to QML in an ObjectListModel, and check the overlay of a cut row and the
 * height of a row at the moment of its creation.
 */
#include "framework/collections/ObjectListModel.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/tags/TagsAreaGeometry.h"

namespace Korvid {
namespace {

// Four tags of 80 without spacing start at 0, 80, 160 and 240. The third would end at 240, beyond
// the width of 200, so the row is cut there, yet each tag still gets its bounds. The overlay
// starts at 200 - 32 + 16 = 184 and ends at 216, which is 16 past the edge. The implicit width
// stops at 200.
TEST(TagsAreaGeometry, CutsTheRowAtTheFirstTagThatDoesNotFit) {
    const QSizeF tag(80, 30);
    const auto cut = TagsAreaGeometry::Compute({tag, tag, tag, tag}, 0, 200, 32, 16);
    ASSERT_EQ(cut.Bounds.size(), 4);
    EXPECT_EQ(cut.Bounds[0].x(), 0);
    EXPECT_EQ(cut.Bounds[1].x(), 80);
    EXPECT_EQ(cut.Bounds[2].x(), 160);
    EXPECT_EQ(cut.Overlay, QRectF(200 - 32 + 16, 0, 32, 30));
    EXPECT_EQ(cut.ImplicitSize, QSizeF(200, 30));
    // A taller tag beyond the edge is not seen, and leaves no empty space under the row.
    EXPECT_EQ(TagsAreaGeometry::Compute({tag, tag, tag, QSizeF(80, 60)}, 0, 200, 32, 16).ImplicitSize, QSizeF(200, 30));

    // With a spacing of 8 the second tag starts at 88 and the row ends at 148, within 200, so
    // there is no overlay and the width is that of the tags. The lower tag stays at the top, and
    // the height is that of the tallest.
    const auto fits = TagsAreaGeometry::Compute({tag, QSizeF(60, 20)}, 8, 200, 32, 16);
    EXPECT_EQ(fits.Bounds[1], QRectF(88, 0, 60, 20));
    EXPECT_FALSE(fits.Overlay.has_value());
    EXPECT_EQ(fits.ImplicitSize, QSizeF(148, 30));

    EXPECT_EQ(TagsAreaGeometry::Compute({}, 8, 200, 32, 16).ImplicitSize, QSizeF(0, 0));
    // Even a first tag that is wider than the row keeps the row's height, while the width is
    // limited to the 50 given.
    EXPECT_EQ(TagsAreaGeometry::Compute({tag}, 0, 50, 32, 16).ImplicitSize, QSizeF(50, 30));
}

using TagsAreaTest = ElementsTest;

TEST_F(TagsAreaTest, FadesTheCutRowIntoItsFrame) {
    ObjectList<TagViewModel> tags;
    for (const char* caption : {"Urgent", "Waiting for parts", "Warranty", "Second visit", "Customer on site"}) {
        tags.append(Make<TagViewModel>(
            Make<TagModel>(*js.Snapshot(Format("({{ caption: '{}', colorStyle: 'brand' }})", caption)))));
    }
    // QML receives only a pointer to this model, so the model must live as long as the window
    // draws from it.
    ObjectListModel shown;
    shown.SetItems(ObjectList<QObject>(tags.begin(), tags.end()));
    window.ShowQml(R"(
        import Tambrel.Controls
        import Tambrel.Elements
        Rectangle {
            id: root
            property ObjectListModel tags
            color: Theme.Neutral_Intensity100
            CardContainerView {
                x: 16; y: 16; width: 300
                TagsArea { width: parent.width; tags: root.tags }
            }
        })",
                   {{"tags", QVariant::fromValue(&shown)}});
    EXPECT_TRUE(window.IsShown("tagsOverlay"));
    SaveInBothThemes("tags-area");
}

// A list places its cards by the heights that they have when it creates them; a row of tags that got its height a
// frame later would push the cards below it down.
TEST_F(TagsAreaTest, HasItsHeightAsSoonAsItIsCreated) {
    const auto tag = Make<TagViewModel>(Make<TagModel>(*js.Snapshot("({ caption: 'Scheduled' })")));
    ObjectListModel shown;
    shown.SetItems({tag});
    // The height starts at -1, which no laid out column has, so a handler that never ran makes the
    // comparison at the end fail.
    QQuickItem* root = window.ShowQml(R"(
        import Tambrel.Elements
        Item {
            id: root
            property ObjectListModel tags
            property real heightWhenCreated: -1
            Loader {
                objectName: "loader"
                active: false
                sourceComponent: Column {
                    width: 300
                    AppLabel { text: "Pump station 1" }
                    TagsArea { width: parent.width; tags: root.tags }
                }
                onLoaded: root.heightWhenCreated = item.implicitHeight
            }
        })",
                                      {{"tags", QVariant::fromValue(&shown)}});
    // A Loader with an inline component loads synchronously by default, so onLoaded has run and
    // noted the height before setProperty returns.
    window.Find("loader")->setProperty("active", true);
    const double heightWhenCreated = root->property("heightWhenCreated").toDouble();
    // Without this check the last comparison could also pass with a row that never gets a height.
    // A row that got it late would leave the noted height smaller than the loader's final one.
    EXPECT_GT(window.BoundsOf("tags").height(), 0);
    EXPECT_EQ(heightWhenCreated, window.BoundsOf("loader").height());
}

} // namespace
} // namespace Korvid
