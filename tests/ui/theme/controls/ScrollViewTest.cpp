/*
 * Drives the scroll views and the pan area with wheel, mouse and key events and with QML calls,
 * then compares offsets and signals with values worked out from the layout. The fixture's tests
 * share one view of known row positions, and two spies tell a requested scroll that has finished
 * from content that has come to rest. Scrolls take time, so the tests wait for a signal or a
 * property before they read an offset. The other tests build a window of their own for layouts the
 * fixture lacks.
 */
#include "support/ui/TestWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Twenty rows of 100 in a viewport of 300, with a padding of 10.
class ScrollViewTest : public testing::Test {
protected:
    double Offset() { return view_->property("contentY").toDouble(); }
    /// Runs a statement in the view, and waits for the scroll that it asks for.
    void Request(const QString& statement) {
        // A signal left from an earlier scroll would end the wait below at once.
        finished_.clear();
        QMetaObject::invokeMethod(view_, "run", Q_ARG(QVariant, statement));
        WaitUntil([&] { return !finished_.isEmpty(); });
    }

    TestWindow window_{{.Size = {400, 300}}};
    // `run` evaluates its text inside this component, so statements can use the ids `view`, `rows`
    // and `reveal`. The spies below need the view, so they must stay declared after it.
    QQuickItem* view_ = window_.ShowQml(R"(AppScrollView {
        id: view
        function run(statement) { eval(statement); }
        padding: 10
        Column {
            Repeater { id: rows; model: 20; KorvidEntry { objectName: "row" + index; width: 200; height: 100 } }
            BringIntoViewAnimation { id: reveal; item: null }
        }
    })");
    QSignalSpy ended_{view_, SIGNAL(scrollEnded())};
    QSignalSpy finished_{view_, SIGNAL(scrollFinished())};
};

TEST_F(ScrollViewTest, ScrollsToPositionsAndItemsWithinItsRange) {
    EXPECT_EQ(window_.BoundsOf(window_.Find("row0")->parentItem()), QRectF(10, 10, 380, 2000));
    // Each case starts at the offset the one before left, so their order matters. Row n starts at
    // 10 + 100n, and the content is 2000 + 2 * 10 high, so the furthest offset is 2020 - 300 =
    // 1720. Row 5 spans 510 to 610: Start gives 510, End gives 610 - 300 = 310. Row 4 is then
    // already in view and nothing moves, while `reveal` centres row 5: 560 - 150 = 410. The last
    // case goes beyond 1720, so the range must already count the rows added in the same statement.
    const std::pair<const char*, double> cases[] = {
        {"view.scrollTo(50, 120, false)", 120},
        {"view.scrollTo(0, 9000, true)", 1720},
        {"view.scrollToItem(rows.itemAt(5), ScrollToPosition.Start, false)", 510},
        {"view.scrollToItem(rows.itemAt(5), ScrollToPosition.End, false)", 310},
        {"view.scrollToItem(rows.itemAt(4), ScrollToPosition.MakeVisible, true)", 310},
        {"view.scrollToItem(rows.itemAt(8), ScrollToPosition.MakeVisible, false)", 610},
        {"view.scrollToItem(rows.itemAt(1), ScrollToPosition.MakeVisible, false)", 110},
        {"view.scrollToItem(null, ScrollToPosition.Start, false)", 110},
        {"reveal.item = rows.itemAt(5); reveal.start()", 410},
        {"rows.model = 30; view.scrollToItem(rows.itemAt(25), ScrollToPosition.Start, false)", 2510},
    };
    for (const auto& [statement, offset] : cases) {
        Request(statement);
        EXPECT_EQ(Offset(), offset) << statement;
    }
    // The 50 asked for in the first case has no effect, as the content is no wider than the view.
    EXPECT_EQ(view_->property("contentX"), 0);
}

TEST_F(ScrollViewTest, TheEndOfAScrollIsReportedOnceAndNotWhileTheContentIsHeld) {
    window_.Wheel(view_, 1);
    WaitUntil([&] { return !ended_.isEmpty(); });
    EXPECT_GE(Offset(), 60);
    EXPECT_FALSE(view_->property("moving").toBool());

    // The rows end at x = 210, so this press lands beside them. The button stays down through the
    // moves, which holds the content.
    window_.PressAt({300, 250});
    for (int y = 240; y >= 100; y -= 20)
        window_.MoveTo({300.0, double(y)});
    ASSERT_TRUE(view_->property("dragging").toBool());
    // Once the timer has stopped, a wrong report would already have come; only the release may
    // bring the second one.
    WaitUntil([&] { return !view_->findChild<QObject*>("restTimer")->property("running").toBool(); });
    EXPECT_EQ(ended_.size(), 1);
    window_.ReleaseAt({300, 100});
    WaitUntil([&] { return ended_.size() == 2; });
}

TEST_F(ScrollViewTest, AGlideIsNoRestEvenWhenAFrameComesLate) {
    // Not through Request(), which would return only after the glide that this test has to
    // interrupt.
    QMetaObject::invokeMethod(view_, "run", Q_ARG(QVariant, u"view.scrollTo(0, 1500, true)"_s));
    WaitUntil([&] { return Offset() > 0; });
    ASSERT_LT(Offset(), 1500);
    // As when the machine is so busy that no frame moves the content for longer than the rest takes.
    QMetaObject::invokeMethod(view_->findChild<QObject*>("restTimer"), "triggered");
    EXPECT_EQ(ended_.size(), 0);
    WaitUntil([&] { return !finished_.isEmpty(); });
    EXPECT_EQ(Offset(), 1500);
    WaitUntil([&] { return !ended_.isEmpty(); });
    EXPECT_EQ(ended_.size(), 1);
}

TEST_F(ScrollViewTest, FollowsTheTabKeyAndAClickOnEmptySpaceLeavesTheFocus) {
    window_.Click("row2");
    window_.ClickAt({300, 50});
    EXPECT_TRUE(window_.Find("row2")->hasActiveFocus());
    window_.PressKey(Qt::Key_Tab);
    // Tab goes to row 3, which spans 310 to 410; the shortest scroll that shows all of it ends at
    // 410 - 300 = 110.
    WaitUntil([&] { return Offset() == 110; });
}

TEST_F(ScrollViewTest, TabStopsInQuickSuccessionEachScrollOnce) {
    window_.Click("row0");
    // A frame drawn at once after each stop, as a screenshot or a busy window draws it.
    for (const double offset : {0, 10, 110, 210}) {
        // The stops are rows 1 to 4. Row 1 is in view already, row 2 ends at 310 and needs 10, and
        // each further row needs 100 more.
        window_.PressKey(Qt::Key_Tab);
        window_.Grab();
        WaitUntil([&] { return Offset() == offset; });
    }
}

TEST(ScrollView, TheWheelPassesThroughInnerViewsThatCannotScrollThatWay) {
    TestWindow window({.Size = {400, 300}});
    QQuickItem* page = window.ShowQml(R"(AppScrollView { Column {
        KorvidEditor { objectName: "editor"; width: 400; height: 150 }
        AppScrollView { objectName: "strip"; width: 400; height: 150; orientation: ScrollOrientation.Horizontal
                        Item { implicitWidth: 1000 } }
        Item { width: 1; height: 1000 }
    } })");
    for (const char* id : {"editor", "strip"}) {
        // Back at the top both inner views lie within the window again, so the wheel turns over
        // the one named.
        page->setProperty("contentY", 0);
        window.Wheel(id, 1);
        // Waiting for rest as well keeps this scroll from running on into the next round.
        WaitUntil([&] { return page->property("contentY").toDouble() > 0 && !page->property("moving").toBool(); });
    }
}

TEST(ScrollView, AFastTurnOfTheWheelNearAnEndReachesItAndComesToRest) {
    // The kit's scroll views, and the editor's, in a window of 300: each with far more content than that.
    for (const char* qml : {"AppScrollView { Item { implicitHeight: 2000 } }",
                            "AppListView { model: 20; delegate: Item { width: 400; height: 100 } }",
                            "KorvidEditor { width: 400; height: 300; text: 'A line\\n'.repeat(200) }"}) {
        TestWindow window({.Size = {400, 300}});
        QQuickItem* shown = window.ShowQml(qml);
        // The editor is not a Flickable itself; its first child is taken as the view that scrolls.
        QQuickItem* view = shown->inherits("QQuickFlickable") ? shown : shown->childItems().first();
        const double end = view->property("contentHeight").toDouble() - view->height();
        ASSERT_GT(end, 1000) << qml;
        // Ten notches at once flick the content faster than a pixel or two leaves room for.
        const std::pair<double, int> cases[] = {{1, -10}, {2, -10}, {end - 1, 10}, {end - 2, 10}};
        for (const auto& [start, notches] : cases) {
            view->setProperty("contentY", start);
            window.Wheel(view, notches);
            WaitUntil([&] { return !view->property("moving").toBool(); }, 5s);
            // The offset must be exactly the end, neither short of it nor beyond.
            EXPECT_EQ(view->property("contentY").toDouble(), notches < 0 ? 0 : end) << qml << " from " << start;
        }
    }
}

TEST(ScrollView, RightToLeftContentStartsAtItsRightEnd) {
    TestWindow window({.Size = {400, 300}});
    QQuickItem* root = window.ShowQml(R"(Item { AppScrollView {
        anchors.fill: parent
        LayoutMirroring.enabled: true
        orientation: ScrollOrientation.Horizontal
        Item { implicitWidth: 1000 }
    } })");
    // The right end of 1000 in a view of 400 is at 1000 - 400 = 600.
    WaitUntil([&] { return root->childItems()[0]->property("contentX") == 600; });
    EXPECT_FALSE(window.IsShown("verticalScrollBar"));
}

TEST(ScrollView, ContentThatFitsALowViewNeitherScrollsNorShowsABar) {
    TestWindow window({.Size = {400, 300}});
    QQuickItem* view = window
                           .ShowQml(R"(Item { AppScrollView {
        width: 200; height: 30
        orientation: ScrollOrientation.Both
        Item { implicitWidth: 20; implicitHeight: 28 }
    } })")
                           ->childItems()[0];
    // The content size is raised from 28 to the view's own 30, and from 20 to 200 across, which
    // leaves no distance to scroll.
    EXPECT_EQ(view->property("contentHeight"), 30);
    EXPECT_EQ(view->property("contentWidth"), 200);
    EXPECT_FALSE(window.IsShown("verticalScrollBar"));
    window.Wheel(view, 1);
    EXPECT_EQ(view->property("contentY"), 0);
}

TEST(PanArea, ReportsDragsAndTheWheelAndLeavesClicksToItsChildren) {
    TestWindow window;
    QQuickItem* area = window.ShowQml("PanArea { StyledButton { anchors.fill: parent } }");
    QSignalSpy changed(area, SIGNAL(panChanged(double, double)));
    QSignalSpy completed(area, SIGNAL(panCompleted(double, double)));
    QSignalSpy wheel(area, SIGNAL(wheelChanged(double)));
    QSignalSpy clicked(area->childItems().last(), SIGNAL(clicked()));

    window.Click(area);
    window.Drag({200, 20}, {150, 20});
    // A move with no button down must not count as a pan, or the last change checked below would
    // differ.
    window.MoveTo({10, 10});
    window.Wheel(area, -1);

    EXPECT_EQ(clicked.size(), 1);
    ASSERT_FALSE(changed.isEmpty());
    // A change gives the distance from where the drag began, 150 - 200 = -50, while completion
    // gives the point where it ended.
    EXPECT_EQ(changed.last(), QVariantList({-50, 0}));
    EXPECT_EQ(completed.value(0), QVariantList({150, 20}));
    // One notch is 120, and its sign is the reverse of the count given to Wheel().
    EXPECT_EQ(wheel.value(0), QVariantList{120});
}

} // namespace
} // namespace Korvid
