/*
 * Draws shadows, the cross hair, the spinner and fade transitions in a TestWindow and judges them
 * by pixels and item properties. Two of the shadow tests compare two regions of the same grabbed
 * image, so they need no stored picture. The others probe chosen points, or read properties that
 * tell how an item is drawn. Animated items are awaited with WaitUntil instead of a fixed delay.
 */
#include "support/ui/TestWindow.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

TEST(Drawings, AShadowGrowsWithTheElevationAndFallsDownwards) {
    TestWindow window({.Size = {620, 120}});
    window.ShowQml(R"(Row {
        padding: 20; spacing: 20
        Repeater {
            model: [0, 1, 2, 8, 16]
            Rectangle {
                id: card
                required property int modelData
                width: 100; height: 80; radius: 8
                Shadow { elevation: card.modelData; radius: card.radius }
            }
        }
    })");
    window.SaveScreenshot("theme/shadows");
    // Darkness on the white ground, 0 for plain white. The cards are 100 wide with 20 between them
    // after a padding of 20, so their centres lie at 70, 190, 310 and so on. They cover y from 20
    // up to 100, which makes 100 the first row below them.
    const auto shade = [&](int card, int y) { return 255 - window.ColorAt({70.0 + 120 * card, qreal(y)}).red(); };

    EXPECT_EQ(shade(0, 100), 0);
    EXPECT_GT(shade(1, 100), 20);
    EXPECT_GT(shade(4, 103), shade(2, 103) + 20);
    // Rows 101 and 18 are both the second row outside the card, below and above it, so the
    // difference comes from the shadow's downward shift and not from distance.
    EXPECT_GT(shade(4, 101), shade(4, 18));
    EXPECT_EQ(shade(4, 60), 0);
}

TEST(Drawings, ATransparentBackgroundCastsNoShadow) {
    TestWindow window({.Size = {100, 100}});
    window.ShowQml(R"(Rectangle {
        Rectangle { x: 20; y: 20; width: 60; height: 60; color: "transparent"; Shadow { elevation: 8 } }
    })");
    EXPECT_EQ(window.ColorAt({50, 50}), QColor(Qt::white));
    // Row 81 lies just below the rectangle, which ends at 80. Together with the centre point this
    // shows that neither the middle nor the rim of a shadow is drawn.
    EXPECT_EQ(window.ColorAt({50, 81}), QColor(Qt::white));
}

// Each card is drawn again 240 pixels lower with its shadow as the nine-part image stretched by the renderer, and the
// two must match within rounding, on light and dark ground, also at fractional sizes and tiny ones. Placed between
// pixels, as cards are while they glide, the renderer draws the nine parts' edges at the fraction: there they differ
// by a few levels at the steepest edge, a shift of less than half a pixel.
TEST(Drawings, AShadowLooksAsItsNinePartImageStretched) {
    const struct {
        QRectF Bounds;
        qreal Radius;
        qreal Elevation;
        const char* Color;
        // The largest difference allowed in a colour channel. Cards at whole positions get 2, even
        // with fractional sizes; those placed between pixels get 10.
        int Tolerance;
        qreal Opacity = 1;
    } cases[] = {
        {{20, 21, 300.4, 80.6}, 4, 2, "white", 2},
        {{340, 20, 120, 60}, 8, 8, "#2b2f33", 2},
        {{490, 20, 100.5, 100.5}, 0, 16, "white", 2},
        {{620, 30, 56, 56}, 28, 6, "#80ffffff", 2},
        {{20, 160, 120, 60}, 8, 3.5, "#1e2226", 2},
        {{170, 160, 120, 60}, 0, 0.5, "white", 2},
        {{320, 160, 24.2, 24.2}, 12, 8, "white", 2},
        {{400, 160, 20, 10}, 0, 8, "white", 2},
        {{480.3, 160.7, 120, 60}, 8, 2, "white", 10},
        {{640.5, 160.5, 80, 60}, 8, 8, "#2b2f33", 10},
        // Opaque cards in a fade: what the card covers shows through it.
        {{692, 20, 50, 60}, 4, 2, "white", 2, 0.5},
        {{692.4, 100.6, 50, 44.5}, 8, 8, "#2b2f33", 10, 0.6},
    };
    // The cases become JavaScript objects pasted into the QML as the Repeater's model, so both
    // drawings of a card take their numbers from the same row.
    QStringList model;
    for (const auto& each : cases)
        model << u"{ x: %1, y: %2, width: %3, height: %4, radius: %5, elevation: %6, color: '%7', opacity: %8 }"_s
                     .arg(each.Bounds.x())
                     .arg(each.Bounds.y())
                     .arg(each.Bounds.width())
                     .arg(each.Bounds.height())
                     .arg(each.Radius)
                     .arg(each.Elevation)
                     .arg(QString::fromUtf8(each.Color))
                     .arg(each.Opacity);

    for (const char* ground : {"#e4e7ea", "#121416"}) {
        SCOPED_TRACE(ground);
        TestWindow window({.Size = {780, 500}});
        // The lower card takes its image's position, size, opacity and source from the upper
        // card's Shadow, so the two differ only in how the shadow is drawn. The corner has to
        // cover the rounded part and the blur on both sides of the edge, because only what lies
        // between the borders is stretched. The offset of 240 must agree with the one in the pixel
        // loop, and the window must be tall enough for the lower copies.
        window.ShowQml(uR"(Rectangle {
            color: "%2"
            Repeater {
                model: [%1]
                Item {
                    id: pair
                    required property var modelData
                    opacity: modelData.opacity
                    Rectangle {
                        id: card
                        x: pair.modelData.x; y: pair.modelData.y; width: pair.modelData.width; height: pair.modelData.height
                        radius: pair.modelData.radius
                        color: pair.modelData.color
                        Shadow { id: shadow; elevation: pair.modelData.elevation; radius: card.radius }
                    }
                    Rectangle {
                        x: card.x; y: card.y + 240; width: card.width; height: card.height; radius: card.radius
                        color: card.color
                        BorderImage {
                            readonly property int corner: shadow.spread + Math.max(shadow.cornerRadius, shadow.spread)
                            x: shadow.x; y: shadow.y; z: -1; width: shadow.wholeWidth; height: shadow.wholeHeight
                            opacity: shadow.opacity
                            source: `image://shadow/${shadow.cornerRadius}/${shadow.blurRadius}/${shadow.spread}`
                            border { left: corner; top: corner; right: corner; bottom: corner }
                        }
                    }
                }
            }
        })"_s.arg(model.join(u", "_s), QString::fromUtf8(ground))
                           .toUtf8());
        // Skipping the first character keeps the # of the colour out of the file name.
        window.SaveScreenshot(u"theme/shadows-against-nine-parts-%1"_s.arg(QString::fromUtf8(ground + 1)));
        const QImage image = window.Grab();
        // The grabbed image is in device pixels while the cases are in logical ones, so positions
        // and the offset are scaled: at a ratio of 1.5, 240 becomes 360 rows.
        const qreal scale = window.Window().devicePixelRatio();

        for (int each = 0; each < std::ssize(cases); ++each) {
            SCOPED_TRACE(each);
            // The margin of 20 takes in the shadow around the card. The aligned rectangle then
            // rounds outwards, so that no partly covered pixel at the rim is missed.
            const QRectF around = cases[each].Bounds.adjusted(-20, -20, 20, 20);
            const QRect drawn = QRectF(around.topLeft() * scale, around.size() * scale).toAlignedRect();
            int largest = 0;
            for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                for (int x = drawn.left(); x <= drawn.right(); ++x) {
                    const QColor one = image.pixelColor(x, y);
                    const QColor other = image.pixelColor(x, y + qRound(240 * scale));
                    // One maximum over all pixels and the three channels: a single wrong pixel
                    // fails the card, where an average would hide it.
                    largest = std::max({largest, std::abs(one.red() - other.red()),
                                        std::abs(one.green() - other.green()), std::abs(one.blue() - other.blue())});
                }
            }
            EXPECT_LE(largest, cases[each].Tolerance);
        }
    }
}

// A card longer than any image that its shadow may have, as one with a long text, casts the shadow of a short one.
TEST(Drawings, ALongCardCastsTheShadowOfAShortOne) {
    // The window shows only the top 100 rows, so both cards run out of view and their lower ends
    // are not compared. The cards stand 150 apart, which lets the left half be checked against the
    // right half pixel by pixel.
    TestWindow window({.Size = {300, 100}});
    window.ShowQml(R"(Rectangle {
        color: "#e4e7ea"
        Rectangle {
            x: 20; y: 20; width: 100; height: 20000; radius: 8; color: "white"
            Shadow { elevation: 4; radius: 8 }
        }
        Rectangle {
            x: 170; y: 20; width: 100; height: 200; radius: 8; color: "white"
            Shadow { elevation: 4; radius: 8 }
        }
    })");
    const QImage image = window.Grab();
    const int scale = qRound(window.Window().devicePixelRatio());
    int largest = 0;
    for (int y = 0; y < 100 * scale; ++y) {
        for (int x = 0; x < 150 * scale; ++x) {
            const QColor one = image.pixelColor(x, y);
            const QColor other = image.pixelColor(x + 150 * scale, y);
            largest = std::max({largest, std::abs(one.red() - other.red()), std::abs(one.blue() - other.blue())});
        }
    }
    EXPECT_LE(largest, 2);
}

// Only a background drawn at full strength hides the shadow's middle: a fade that begins later, or a move into a
// translucent item, makes the image whole again.
TEST(Drawings, AShadowLeavesOutItsMiddleOnlyWhileNothingAboveItIsTranslucent) {
    TestWindow window({.Size = {300, 200}});
    window.ShowQml(R"(Item {
        Item {
            objectName: "page"; width: 200; height: 200
            Rectangle {
                objectName: "card"; x: 20; y: 20; width: 120; height: 60; radius: 4
                Shadow { objectName: "shadow"; elevation: 2; radius: 4 }
            }
        }
        Item { objectName: "faded"; width: 200; height: 200; opacity: 0.5 }
    })");
    const auto covered = [&] { return window.Property("shadow", u"isCovered"_s).toBool(); };
    EXPECT_TRUE(covered());
    // The image size is part of the source: 126x66 is the 120x60 of the card plus 6 in each
    // direction for the shadow around it.
    EXPECT_THAT(window.Property("shadow", u"source"_s).toString().toStdString(),
                testing::EndsWith("/126x66/9,8,108,48"));

    // The opacity changes on the page, two levels above the shadow, so the shadow has to watch its
    // ancestors and not just its card. Even 0.99 is enough to let the middle show through.
    window.Find("page")->setOpacity(0.99);
    EXPECT_FALSE(covered());
    window.Find("page")->setOpacity(1);
    EXPECT_TRUE(covered());

    // Here no opacity changes, only the chain of parents, so the shadow must also notice that its
    // card has moved.
    window.Find("card")->setParentItem(window.Find("faded"));
    EXPECT_FALSE(covered());
    window.Find("card")->setParentItem(window.Find("page"));
    EXPECT_TRUE(covered());
    // An alpha of 254 out of 255 already counts as translucent.
    window.Find("card")->setProperty("color", QColor(255, 255, 255, 254));
    EXPECT_FALSE(covered());
}

TEST(Drawings, TheCrossHairMarksOnlyTheCorners) {
    TestWindow window({.Size = {400, 600}});
    // Created blue and turned red before the first look, so the red pixels also prove that a new
    // colour repaints the item.
    QQuickItem* crossHair = window.ShowQml("CrossHair { color: 'blue' }");
    crossHair->setProperty("color", QColor(Qt::red));

    // The first two points lie on the arms at the top left, the other two mirror them at the
    // bottom right: 400 - 4 is 396 and 600 - 145 is 455. The white points below show that the arms
    // end between 145 and 155 down and between 95 and 105 across.
    for (const QPointF point : {QPointF(4, 145), QPointF(95, 6), QPointF(396, 455), QPointF(305, 594)})
        EXPECT_EQ(window.ColorAt(point), QColor(Qt::red));
    for (const QPointF point : {QPointF(4, 155), QPointF(105, 6), QPointF(3, 5), QPointF(200, 300)})
        EXPECT_EQ(window.ColorAt(point), QColor(Qt::white));

    // Cleared until it is painted again.
    QMetaObject::invokeMethod(crossHair, "clear");
    EXPECT_EQ(window.ColorAt({4, 145}), QColor(Qt::white));
    crossHair->setProperty("color", QColor(Qt::blue));
    EXPECT_EQ(window.ColorAt({4, 145}), QColor(Qt::blue));
}

TEST(Drawings, TheSpinnerMovesOnByQuartersAndResets) {
    TestWindow window({.Size = {200, 200}});
    QQuickItem* spinner = window.ShowQml("CircleSpinner { head: 90 }");
    // This point lies up and to the right of the centre by 67 each way, halfway through the
    // quarter that begins at the top. A head of 90 degrees is a quarter of the circle, hence the
    // 25 below.
    EXPECT_EQ(window.ColorAt({167, 33}), QColor("#61A3D3"));
    EXPECT_EQ(window.Property(spinner, "circleProcess"), 25);

    spinner->setProperty("running", true);
    // The start angle rests at -90, so a positive one means the arc has moved on by more than a
    // quarter turn. Stopping then has to undo both that and the sweep.
    WaitUntil([&] { return spinner->property("startAngle").toReal() > 0; });
    spinner->setProperty("running", false);

    EXPECT_EQ(window.Property(spinner, "startAngle"), -90);
    EXPECT_EQ(window.Property(spinner, "sweepAngle"), 0);
}

TEST(Drawings, AFadeTransitionChangesTheValueWhileNothingShows) {
    TestWindow window;
    // The handler notes the opacity at the moment the text really changes. It starts at -1, which
    // no opacity can be, so a change that never came would not pass as 0.
    QQuickItem* label = window.ShowQml(R"(AppLabel {
        property string wanted: "old"
        property real opacityAtChange: -1
        text: wanted
        onTextChanged: opacityAtChange = opacity
        FadeTransition on text {}
    })");
    // Text is bound to wanted, but the transition stands between the two: the label keeps the old
    // text until it has faded out.
    label->setProperty("wanted", "new");
    EXPECT_EQ(window.TextOf(label), "old");

    WaitUntil([&] { return label->property("text") == "new" && label->opacity() == 1; });
    EXPECT_EQ(window.Property(label, "opacityAtChange"), 0.0);
}

TEST(Drawings, AFadeTransitionAnimatesTheFirstValueOnlyIfAsked) {
    TestWindow window;
    // The aliases bring the opacity of both labels to the root, where the test can read them
    // without looking up the inner items.
    QQuickItem* root = window.ShowQml(R"(Column {
        property alias plain: plain.opacity
        property alias animated: animated.opacity
        AppLabel { id: plain; text: "a"; FadeTransition on text {} }
        AppLabel { id: animated; text: "b"; FadeTransition on text { animateInitially: true } }
    })");
    EXPECT_EQ(root->property("plain"), 1.0);
    // Read straight after the form is shown, while the first fade is still under way; the wait
    // below then sees it finish.
    EXPECT_LT(root->property("animated").toDouble(), 1);
    WaitUntil([&] { return root->property("animated") == 1.0; });
}

} // namespace
} // namespace Korvid
