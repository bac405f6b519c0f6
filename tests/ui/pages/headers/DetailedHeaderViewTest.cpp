/*
 * Checks the detailed page header and its minimized bar as they are drawn in a real window, for a
 * desktop and for a phone held upright or sideways. A test opens a form, shows a header in it, and
 * then reads bounds, opacities and colours from the items. The header is brought between its
 * layouts either by setting its height directly or by scrolling a real list that a driver couples
 * to it. Making a header again while one is shown retitles the one on screen, which some tests use
 * to change titles in place.
 */
#include "support/logging/LogCapture.h"
#include "ui/pages/headers/HeaderScrollDriver.h"
#include "ui/pages/headers/HeaderViewsTest.h"
#include "ui/pages/headers/detailed/DetailedHeaderMinimizedViewModel.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"

namespace Korvid {
namespace {

class DetailedHeaderViewTest : public HeaderViewsTest {
protected:
    // Both arguments are JavaScript source put into an object literal, hence the inner quotes of
    // "'brand'" and the bare undefined. A call while a header is shown updates that header, so the
    // result may be ignored. Note that leaving out the style then sets it back to undefined.
    std::shared_ptr<DetailedHeaderViewModel> Header(const QString& titles = u"['P-100', 'Pump', 'Hall 3']"_s,
                                                    const QString& colorStyle = u"undefined"_s) {
        return HeaderOf<DetailedHeaderViewModel>(
            u"({ type: 'detailed', titles: %1, colorStyle: %2, minimizable: true })"_s.arg(titles, colorStyle));
    }

    /// Gives the header a height between its collapsed (0) and expanded (1) heights, as the page does.
    void CollapseTo(QQuickItem* header, qreal grade) {
        // The implicit height serves as the expanded one. With 60 collapsed and 160 expanded, a
        // grade of 0.5 gives 110. Settling afterwards matters, since the callers read bounds
        // straight away.
        const qreal collapsed = header->property("collapsedHeight").toReal();
        header->setHeight(collapsed + grade * (header->implicitHeight() - collapsed));
        window->Settle();
    }

    qreal OpacityOf(const QString& id) { return window->Property(id, "opacity").toReal(); }

    /// The header over a list whose scrolling collapses it, as on a page.
    QQuickItem* ShowOverAList() {
        // QML is given raw pointers to the driver and the view-model, which own nothing. Both
        // shared pointers are therefore handed to Keep, as the local ones end with this function
        // while the view lives on.
        const auto driver = std::make_shared<HeaderScrollDriver>();
        Keep(driver);
        SetTabs({"Overview", "Parts", "History"});
        const auto viewModel = Header();
        Keep(viewModel);
        // Each change of contentY goes to the driver, and so does the end of a movement, which is
        // when it snaps. The header lies over the list, and the spacer on top of the column takes
        // its height from the driver. Thirty rows of 48 make 1,440, more than any window used
        // here, so there is always something to scroll. The huge deceleration ends a flick almost
        // at once, so tests need no pause before they let go.
        QQuickItem* root = window->ShowQml(R"(import Tambrel.Pages
        Item {
            id: root
            property var shown
            property var driver
            Flickable {
                objectName: "list"
                anchors.fill: parent
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                flickDeceleration: 100000
                onContentYChanged: root.driver.scrolled(contentY)
                onMovementEnded: root.driver.ended()
                Column {
                    id: rows
                    width: parent.width
                    Item { width: 1; height: root.driver.spacerHeight }
                    Repeater {
                        model: 30
                        Rectangle {
                            required property int index
                            width: rows.width; height: 48
                            color: index % 2 ? Theme.Neutral_Intensity100 : Theme.General_IntensityWhiteX1
                        }
                    }
                }
            }
            DetailedHeaderView { objectName: "header"; width: parent.width; viewModel: root.shown }
        })",
                                           {{"shown", QVariant::fromValue(viewModel.get())},
                                            {"driver", QVariant::fromValue(static_cast<QObject*>(driver.get()))}});
        pageContext->ProvideTo(*root);
        window->Settle();
        QQuickItem* header = window->Find("header");
        // Attached only after the header has its page context and the layout has settled, so that
        // the driver starts from settled heights.
        driver->Attach(header, window->Find("list"));
        window->Settle();
        return header;
    }
};

TEST_F(DetailedHeaderViewTest, EachFormShowsTheThreeTitlesInEitherStyle) {
    for (const HeaderForm& form : {DesktopForm, PortraitForm, LandscapeForm}) {
        Open(form);
        SetTabs({"Overview", "Parts", "History"});
        for (const QString style : {"'brand'", "undefined"}) {
            const auto viewModel = Header(u"['P-100', 'Pump', 'Hall 3']"_s, style);
            QQuickItem* header = Show("DetailedHeaderView", viewModel);
            EXPECT_EQ(window->TextOf("title1"), "P-100") << form.Name;
            // Upright the tabs have a selector of their own; sideways and on the desktop they
            // share the other one.
            const QString tabs = form.Name == "portrait" ? u"tabSelector"_s : u"tabSelectorLandscape"_s;
            EXPECT_TRUE(window->IsShown(tabs)) << form.Name;
            EXPECT_LE(window->BoundsOf(tabs).bottom(), header->height() + 0.5) << form.Name;
            EXPECT_LT(window->BoundsOf("title1").bottom(), window->BoundsOf(tabs).top() + 1) << form.Name;
            // Square corners in every form: no black shows beside the header's top edge.
            const QColor background = window->ColorAt(header->mapToScene({1, header->height() / 2}));
            EXPECT_EQ(window->ColorAt(header->mapToScene({1, 1})), background) << form.Name;
            EXPECT_EQ(window->ColorAt(header->mapToScene({header->width() - 2, 1})), background) << form.Name;
            if (form.Name == "portrait") {
                EXPECT_EQ(window->TextOf("title2"), "Pump");
                EXPECT_EQ(window->TextOf("title3"), "Hall 3");
            } else {
                // These forms join the second and third titles in one line. The U+FEFF characters
                // around the bullet are invisible but part of the text, so the expected name has
                // to contain them too.
                EXPECT_EQ(window->Property("title2and3", "Accessible.name"), u"Pump\uFEFF \u2022 \uFEFFHall 3"_s);
            }
            // The style is script source, so the comparison includes its quotes.
            const bool isBrand = style == "'brand'";
            EXPECT_EQ(window
                          ->Property(form.Name == "portrait" ? "title2" : "title2and3",
                                     form.Name == "portrait" ? "color" : "firstColor")
                          .value<QColor>(),
                      Color(isBrand ? ApplicationStyle::BrandHeader_ForegroundPrimary
                                    : ApplicationStyle::Neutral_Intensity900))
                << form.Name;
            SaveInBothThemes("detailed-" + form.Name + (isBrand ? "-brand" : "-default"));
        }
    }
}

// Titles too long for a narrow phone are cut at their end, clear of the buttons and within the header, expanded or
// collapsed.
TEST_F(DetailedHeaderViewTest, LongTitlesAreCutClearOfTheButtonsOnAPhone) {
    const QString longTitle =
        u"Centrifugal pump of the cooling circuit in the north wing of the second pump house, level 2"_s;
    for (const HeaderForm& form : {HeaderForm{u"portrait"_s, {320, 320}, FormFactor::Phone}, LandscapeForm}) {
        Open(form);
        SetTabs({"Overview", "Parts", "History"});
        // arg replaces every %1, so one call fills all three titles with the same long text.
        QQuickItem* header = Show("DetailedHeaderView", Header(u"['%1', '%1', '%1']"_s.arg(longTitle)));
        const QStringList titles = form.Name == "portrait" ? QStringList{u"title1"_s, u"title2"_s, u"title3"_s}
                                                           : QStringList{u"title1"_s, u"title2and3"_s};
        // The same header is taken from expanded through half way to collapsed, so each step also
        // starts from the layout the last one left.
        for (const qreal grade : {1.0, 0.5, 0.0}) {
            CollapseTo(header, grade);
            // The buttons' padding reaches into the title column; their circles do not.
            const qreal padding = form.Name == "portrait" ? 15 : 0;
            // Allows for the padding: if the back button ends at 63 upright, a title may begin at
            // 48. Sideways nothing is taken off.
            const qreal left = window->BoundsOf("backButton").right() - padding;
            const qreal right = window->BoundsOf("assistant").left() + padding;
            for (const QString& title : titles) {
                const QRectF bounds = window->BoundsOf(title);
                EXPECT_GE(bounds.left(), 0) << form.Name << " " << title;
                EXPECT_LE(bounds.right(), header->width()) << form.Name << " " << title;
                // Upright, the second title spans the button columns below the buttons until it has moved up beside
                // them; the third fades out below them.
                if (title == "title1" || form.Name == "landscape" || (title == "title2" && grade == 0)) {
                    EXPECT_GE(bounds.left(), left - 1) << form.Name << " " << title << " " << grade;
                    EXPECT_LE(bounds.right(), right + 1) << form.Name << " " << title << " " << grade;
                }
            }
            const QString cut = form.Name == "portrait" ? u"title1"_s : u"title2and3"_s;
            // A label narrower than its implicit width has less room than its text needs, which
            // shows that the text really is cut and the bounds above are not met by a short title.
            EXPECT_LT(window->Property(cut, "width").toReal(), window->Property(cut, "implicitWidth").toReal())
                << form.Name;
            // The grade becomes a percentage in the name: 0.5 upright gives
            // "detailed-portrait-long-50".
            window->SaveScreenshot(u"pages/headers/detailed-%1-long-%2"_s.arg(form.Name).arg(grade * 100));
        }
    }

    // The minimized bar, 375 wide, cuts them between its two buttons.
    Open(PortraitForm);
    // The close callback is empty, as only the layout of the bar matters here.
    const auto bar = Make<DetailedHeaderMinimizedViewModel>(
        Header(u"['%1', '%1', '%1']"_s.arg(longTitle)), NavigationUri(u"https://host/page/asset?assetId=7"_s), [] {});
    window->ShowView("Tambrel.Pages", "DetailedHeaderMinimizedView", bar);
    for (const QString title : {"title1", "title2and3"}) {
        // The 15 is the button's padding again, and the 1 is tolerance for rounding.
        EXPECT_GE(window->BoundsOf(title).left(), window->BoundsOf("restoreButton").right() - 15 - 1) << title;
        EXPECT_LE(window->BoundsOf(title).right(), window->BoundsOf("closeButton").left() + 15 + 1) << title;
    }
    // Neither part of the second line draws beyond it, also the one that no room is left for.
    const QQuickItem* line = window->Find("title2and3");
    // Measures by contentWidth, the width of the text as laid out, because a Text item can draw
    // beyond its own width. Hidden parts draw nothing and are passed over.
    for (const QQuickItem* part : line->childItems())
        if (part->isVisible())
            EXPECT_LE(part->x() + part->property("contentWidth").toReal(), line->width() + 1)
                << part->property("text").toString();
    window->SaveScreenshot("pages/headers/minimized-long");
}

TEST_F(DetailedHeaderViewTest, APortraitHeaderMovesBetweenItsLayoutsWithItsHeight) {
    Open(PortraitForm);
    SetTabs({"Overview", "Parts", "History"});
    QQuickItem* header = Show("DetailedHeaderView", Header());
    const qreal expanded = header->implicitHeight();
    const qreal collapsed = header->property("collapsedHeight").toReal();
    // The range has to be clear of the tolerances below, or the half-way checks would hold for a
    // header that does not move.
    ASSERT_LT(collapsed, expanded - 20);

    CollapseTo(header, 1);
    const QRectF title2Expanded = window->BoundsOf("title2");
    const QRectF backExpanded = window->BoundsOf("backButton");
    EXPECT_DOUBLE_EQ(OpacityOf("title3"), 1);
    CollapseTo(header, 0);
    const QRectF title2Collapsed = window->BoundsOf("title2");
    EXPECT_DOUBLE_EQ(OpacityOf("title3"), 0);
    EXPECT_LT(title2Collapsed.top(), title2Expanded.top()) << "moves up beside the buttons";
    EXPECT_LT(title2Collapsed.height(), title2Expanded.height()) << "shrinks to the caption's size";
    SaveInBothThemes("detailed-portrait-collapsed");

    CollapseTo(header, 0.5);
    // The second title moves in a straight line with the height: with tops of 100 expanded and 20
    // collapsed, half way is 60, give or take 1.5.
    EXPECT_NEAR(window->BoundsOf("title2").top(), (title2Expanded.top() + title2Collapsed.top()) / 2, 1.5);
    // The fade is not linear: at half height the sine of a quarter of pi gives about 0.707, so an
    // opacity of 0.5 would fail.
    EXPECT_NEAR(OpacityOf("title3"), std::sin(0.5 * M_PI / 2), 0.02) << "fades on the sine-out curve";
    // Upright the back button moves as well, whereas sideways it keeps its place.
    EXPECT_NE(window->BoundsOf("backButton").top(), backExpanded.top());
    SaveInBothThemes("detailed-portrait-half");
}

TEST_F(DetailedHeaderViewTest, ScrollingTheListCollapsesTheHeaderWhichSnapsWhenTheGestureEnds) {
    // Upright the third title fades out; sideways all titles do.
    const struct {
        HeaderForm Form;
        QString Fading;
    } cases[] = {{{u"portrait"_s, {390, 600}, FormFactor::Phone}, u"title3"_s},
                 {{u"landscape"_s, {760, 390}, FormFactor::Phone}, u"title1"_s}};
    for (const auto& [form, fading] : cases) {
        Open(form);
        QQuickItem* header = ShowOverAList();
        const qreal expanded = header->implicitHeight();
        const qreal collapsed = header->property("collapsedHeight").toReal();
        EXPECT_DOUBLE_EQ(header->height(), expanded) << form.Name;
        ASSERT_GT(expanded, collapsed + 20) << form.Name;

        // Part of the way up the collapse range, the header is between its two layouts.
        const QPointF start(form.Size.width() / 2, form.Size.height() - 60);
        // The drag goes six tenths of the way through the range. With a range of 100, ten steps of
        // 6 end 60 above the start, which leaves the header between its layouts while the button
        // is still held.
        const qreal range = expanded - collapsed;
        window->PressAt(start);
        for (int step = 1; step <= 10; ++step)
            window->MoveTo(start - QPointF(0, step * range * 0.6 / 10));
        window->Settle();
        EXPECT_GT(header->height(), collapsed + 1) << form.Name;
        EXPECT_LT(header->height(), expanded - 1) << form.Name;
        // Wide bounds, which ask only that the titles are visibly part way through their fade,
        // neither untouched nor gone.
        EXPECT_GT(OpacityOf(fading), 0.05) << form.Name;
        EXPECT_LT(OpacityOf(fading), 0.95) << form.Name;
        window->SaveScreenshot("pages/headers/detailed-" + form.Name + "-scrolling");

        // Let go, and the list snaps on until the header lies collapsed.
        window->ReleaseAt(start - QPointF(0, range * 0.6));
        // The snap is animated by the list, so the height is polled with a small tolerance until
        // it arrives.
        WaitUntil([&] {
            window->Settle();
            return std::abs(header->height() - collapsed) < 0.01;
        });
        EXPECT_NEAR(OpacityOf(fading), 0, 0.001) << form.Name;
        // The list has to finish the range along with the header. With 160 expanded and 60
        // collapsed it must rest at 100, though the drag took it only to about 60.
        EXPECT_NEAR(window->Property("list", "contentY").toReal(), range, 0.01)
            << form.Name << ": snapped to where the header lies flat";
        window->SaveScreenshot("pages/headers/detailed-" + form.Name + "-scrolled");

        // Turns the wheel back far enough to reach the top, where the header has to stand expanded
        // again with its titles fully shown.
        window->Wheel("list", -20);
        WaitUntil([&] {
            window->Settle();
            return std::abs(header->height() - expanded) < 0.01;
        });
        EXPECT_NEAR(OpacityOf(fading), 1, 0.001) << form.Name;
    }
}

TEST_F(DetailedHeaderViewTest, OnADesktopTheListScrollsBelowAWholeHeader) {
    Open({u"desktop"_s, {800, 600}, FormFactor::Desktop});
    QQuickItem* header = ShowOverAList();
    const qreal expanded = header->implicitHeight();
    window->Drag({400, 500}, {400, 300});
    window->Settle();
    // The drag is 200 long, but part of it may be used up before the list begins to move, so the
    // check asks only for more than 100.
    EXPECT_GT(window->Property("list", "contentY").toReal(), 100);
    EXPECT_DOUBLE_EQ(header->height(), expanded);
    EXPECT_TRUE(window->IsShown("title2and3"));
}

TEST_F(DetailedHeaderViewTest, ALandscapeHeaderFadesItsTitlesAndRaisesItsTabs) {
    Open(LandscapeForm);
    SetTabs({"Overview", "Parts", "History"});
    QQuickItem* header = Show("DetailedHeaderView", Header());
    CollapseTo(header, 1);
    const QRectF tabsExpanded = window->BoundsOf("tabSelectorLandscape");
    const QRectF back = window->BoundsOf("backButton");
    CollapseTo(header, 0);
    EXPECT_DOUBLE_EQ(OpacityOf("title1"), 0);
    EXPECT_DOUBLE_EQ(OpacityOf("title2and3"), 0);
    EXPECT_LT(window->BoundsOf("tabSelectorLandscape").top(), tabsExpanded.top());
    EXPECT_EQ(window->BoundsOf("backButton"), back) << "the buttons keep their place";
    // The collapsed header ends where its raised tabs end. BoundsOf gives window coordinates, so
    // the header's own top is taken off before the comparison with its height.
    EXPECT_NEAR(header->height(), window->BoundsOf("tabSelectorLandscape").bottom() - header->mapToScene({}).y(), 1);
    SaveInBothThemes("detailed-landscape-collapsed");

    // A single tab leaves nothing to choose, so the selector hides, and with it goes all that the
    // collapsed header had kept in height.
    SetTabs({"Overview"});
    window->Settle();
    EXPECT_FALSE(window->IsShown("tabSelectorLandscape"));
    EXPECT_DOUBLE_EQ(header->property("collapsedHeight").toReal(), 0) << "no tabs: only the top inset stays";
}

TEST_F(DetailedHeaderViewTest, ADesktopKeepsItsLayoutAtAnyWidthWhileAPhoneRebuildsItsOnTurning) {
    Open(DesktopForm);
    // As narrow as an upright phone, yet the desktop keeps its one-line second title: width alone
    // does not choose the layout.
    window->Resize({390, 700});
    QQuickItem* header = Show("DetailedHeaderView", Header());
    EXPECT_TRUE(window->IsShown("title2and3"));
    EXPECT_EQ(header->property("collapsedHeight").toReal(), header->implicitHeight()) << "never collapses";

    Open(PortraitForm);
    header = Show("DetailedHeaderView", Header());
    // A QPointer turns null when its item is destroyed, so it can tell a rebuilt tree from one
    // that is merely hidden.
    const QPointer<QQuickItem> portraitTitle = window->Find("title2");
    window->Resize({760, 240});
    window->Settle();
    EXPECT_TRUE(portraitTitle.isNull()) << "the portrait tree is gone";
    EXPECT_FALSE(window->IsShown("title2"));
    EXPECT_TRUE(window->IsShown("title2and3"));
    // This window is still wider than it is high, yet it brings the upright layout back; the
    // choice is not a plain comparison of width and height.
    window->Resize({390, 320});
    window->Settle();
    EXPECT_TRUE(window->IsShown("title2"));
    EXPECT_LT(header->property("collapsedHeight").toReal(), header->implicitHeight());
}

TEST_F(DetailedHeaderViewTest, TheSecondLineShowsWhileEitherOfItsTitlesIs) {
    Open(DesktopForm);
    QQuickItem* header = Show("DetailedHeaderView", Header(u"['P-100']"_s));
    EXPECT_FALSE(window->IsShown("title2and3"));
    const qreal oneLine = header->height();
    // Retitles the header on screen. The empty second title is dropped together with the bullet,
    // so the line reads just "Hall 3".
    Header(u"['P-100', '', 'Hall 3']"_s);
    window->Settle();
    EXPECT_TRUE(window->IsShown("title2and3"));
    EXPECT_EQ(window->Property("title2and3", "Accessible.name"), "Hall 3");
    EXPECT_GT(header->height(), oneLine);
    Header(u"[]"_s);
    window->Settle();
    EXPECT_FALSE(window->IsShown("title1"));
}

TEST_F(DetailedHeaderViewTest, TheMinimizedBarReturnsToItsPageOnceAndThenCloses) {
    Open(PortraitForm);
    // Holds the navigation open until the test completes or fails it, which makes the time between
    // click and arrival observable.
    navigation->Gate.emplace();
    int closes = 0;
    const auto header = Header(u"['P-100', 'Pump', 'Hall 3']"_s, u"'brand'"_s);
    const auto bar = Make<DetailedHeaderMinimizedViewModel>(
        header, NavigationUri(u"https://host/page/asset?assetId=7"_s), [&] { ++closes; });
    window->ShowView("Tambrel.Pages", "DetailedHeaderMinimizedView", bar);
    EXPECT_EQ(window->TextOf("title1"), "P-100");
    EXPECT_EQ(window->Property("title2and3", "Accessible.name"), u"Pump\uFEFF \u2022 \uFEFFHall 3"_s);
    window->SaveScreenshot("pages/headers/minimized-brand-light");
    window->Device().SetTheme(Theme::Dark);
    window->SaveScreenshot("pages/headers/minimized-brand-dark");
    // The bar shows the header's titles as they change, in the colours the header had when it was left.
    const QVariant background = window->Property("detailedHeaderMinimized", "color");
    // This call leaves out the style, so the header itself loses its brand colours. That the bar's
    // colour stays shows that it keeps the colours from when it was made, while its titles follow
    // the header.
    Header(u"['P-200', '', 'Hall 4']"_s);
    window->Settle();
    EXPECT_EQ(window->TextOf("title1"), "P-200");
    EXPECT_EQ(window->Property("title2and3", "Accessible.name"), "Hall 4");
    EXPECT_EQ(window->Property("detailedHeaderMinimized", "color"), background);
    window->SaveScreenshot("pages/headers/minimized-retitled-dark");
    Header(u"['P-200']"_s);
    window->Settle();
    EXPECT_FALSE(window->IsShown("title2and3"));
    EXPECT_TRUE(window->IsShown("title1"));

    // The second click comes while the first navigation is still pending and must not start
    // another.
    window->Click("restoreButton");
    window->Click("restoreButton");
    EXPECT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(closes, 0) << "the bar stays until the page is back";
    {
        // Set up before the navigation fails, so that the message is caught.
        const LogCapture log;
        navigation->Gate->SetException(std::make_exception_ptr(InvalidOperationException(u"Navigation is busy"_s)));
        window->Settle();
        EXPECT_EQ(closes, 0) << "a return that failed leaves the bar";
        EXPECT_TRUE(log.Text().contains(u"Navigation is busy"_s)) << log.Text();
    }
    // The failed gate is spent, so the next attempt needs a new one. The count of 2 shows that a
    // failure makes the button usable again.
    navigation->Gate.emplace();
    window->Click("restoreButton");
    EXPECT_EQ(navigation->Navigations.size(), 2);
    navigation->Gate->SetCompleted();
    // The bar closes only after the navigation has completed, so the callback is waited for.
    WaitUntil([&] { return closes == 1; });
    // The callback here merely counts and does not take the bar off the screen, so its close
    // button can still be clicked and brings the count to 2.
    window->Click("closeButton");
    EXPECT_EQ(closes, 2);
}

} // namespace
} // namespace Korvid
