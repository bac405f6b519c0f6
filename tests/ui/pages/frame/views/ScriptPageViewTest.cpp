/*
 * Drives pages made by a JavaScript generator through their host, view-model and QML view in a
 * real window, and checks what a user would see and do there. A test opens a host, wraps it in a
 * CustomPage, shows that, and waits for a first card to lie in the window before it touches the
 * list. It then scrolls, clicks or updates, and compares the state of the Qt Quick items with what
 * the C++ controllers hold. The phone fixture reuses this with a smaller window to follow the
 * collapsing header.
 */
#include "ui/pages/frame/views/ScriptPageView.h"

#include "navigation/views/IPageTab.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"
#include "ui/pages/headers/IUiPageHeaderFactory.h"
#include "ui/pages/kinds/PagesOnStack.h"
#include "ui/pages/segments/tabs/TabViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTest>

#include <gmock/gmock.h>

namespace Korvid {

// Ties NotePageModel to its view-model and to the BasePageView type of the Tambrel.Pages module,
// so that the pages the generator makes here are drawn by the base page view.
REGISTER_PAGE_VIEW_MODEL(NotePageModel, NotePageViewModel, "Tambrel.Pages", "BasePageView");

namespace {

/// Script pages on the whole road: the generator, the host, its view and the page view in the real window.
class ScriptPageViewTest : public PageHostTest {
protected:
    explicit ScriptPageViewTest(const TestWindowOptions& options = {}) : window(options) {}

    // Returns once the window has been given the page; its cards may still be on their way, so the
    // callers wait for c0 before they go on. Tests that need the host itself, or cards with a
    // link, take these steps themselves.
    std::shared_ptr<CustomPage> Show(int count) {
        const auto host = Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, count}}});
        auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage("Tambrel.Pages", "CustomPageView", page);
        return page;
    }

    // False while no item has the id, so it can be polled before the card exists. The item must
    // lie wholly inside: in a window 760 high, a card from 700 to 780 does not count. Of several
    // matches, the first decides.
    bool IsInView(const QString& id) {
        const auto shown = window.FindAll(id);
        return !shown.isEmpty() &&
               QRectF(QPointF(0, 0), window.Window().size()).contains(window.BoundsOf(shown.first()));
    }

    static bool IsMoving(const QQuickItem* scroll) { return scroll->property("moving").toBool(); }

    // Declared before the window, so the services stand before the window is built and, as members
    // are destroyed in reverse order, outlast it.
    PageFrameFactories factories;
    TestWindow window;
};

TEST_F(ScriptPageViewTest, AListOfAThousandStartsWithTenCardsAndAnIdReachesTheLast) {
    const auto page = Show(1000);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });
    ASSERT_NE(page->Page(), nullptr);
    const auto tab = std::dynamic_pointer_cast<TabViewModel>(page->Page()->CurrentListView()->TabViewModel());
    // What the remote control and the quick action bar see of it.
    EXPECT_EQ(page->BasePage(), page);
    EXPECT_EQ(page->TabCount(), 1);
    EXPECT_EQ(page->CurrentTab(), std::dynamic_pointer_cast<IPageTab>(tab));
    // The cards and the row of the section that holds them.
    EXPECT_EQ(tab->MaxElementCount(), 1001);
    // An upper bound and no exact number, since the list may have loaded further ahead by the time
    // c0 is in view.
    EXPECT_LT(tab->Elements().size(), 40);
    window.SaveScreenshot("pages/script_page_thousand");

    Await(page->ScrollToElementByIdAsync(u"noteCard:c999"_s));
    WaitUntil([&] { return IsInView(u"container_noteCard:c999"_s); });
    // Ids count from c0, so c999 is the last of the 1,000 cards. The section's row may add one to
    // the count, hence "at least".
    EXPECT_GE(tab->Elements().size(), 1000);
}

TEST_F(ScriptPageViewTest, ACardFarFromTheScreenLeavesTheSceneAndComesBackAsItWas) {
    const auto page = Show(60);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });
    // Kept for the whole test and dereferenced while the card is off the scene. This relies on the
    // list taking the item out without destroying it; the same pointer must turn up again at the
    // end.
    QQuickItem* first = window.Find(u"container_noteCard:c0"_s);
    const auto list = std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->Page()->CurrentListView());
    QQuickItem* scroll = list->ScrollView();
    window.WheelUntil(scroll, 3, [&] { return IsInView(u"container_noteCard:c59"_s); });
    WaitUntil([&] { return !IsMoving(scroll); });
    // Drawn no longer, and no longer laid out with the rest; its place stays.
    EXPECT_EQ(first->window(), nullptr);
    EXPECT_FALSE(window.IsShown(u"container_noteCard:c0"_s));
    // Taking cards out of the layout must not shift the ones that stay, so the position is read
    // before and after settling and has to be exactly the same.
    const qreal end = scroll->property("contentY").toReal();
    window.Settle();
    EXPECT_EQ(scroll->property("contentY").toReal(), end);

    // Back up to the very top, which the list reaches and rests at.
    window.WheelUntil(scroll, -3, [&] { return scroll->property("contentY").toReal() == 0; });
    WaitUntil([&] { return !IsMoving(scroll); });
    EXPECT_EQ(scroll->property("contentY").toReal(), 0);
    EXPECT_TRUE(IsInView(u"container_noteCard:c0"_s));
    EXPECT_EQ(window.Find(u"container_noteCard:c0"_s), first);
    EXPECT_EQ(window.TextOf(window.Find(u"title"_s, first)), "Card 0");
}

TEST_F(ScriptPageViewTest, FocusAndScrollPositionSurviveARunOfTheGenerator) {
    // The link gives each card something to open, which makes it a stop for the Tab key below.
    const auto host = Open({.Generator = NoteListGenerator,
                            .Props = {{u"count"_s, 40}, {u"actionUri"_s, u"https://host/applicationInfoPage"_s}}});
    const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
    window.ShowPage("Tambrel.Pages", "CustomPageView", page);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });
    const auto list = std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->Page()->CurrentListView());
    QQuickItem* scroll = list->ScrollView();
    // The list is no Tab stop of its own, its cards are.
    window.PressKey(Qt::Key_Tab);
    QQuickItem* const focused = window.Window().activeFocusItem();
    ASSERT_TRUE(scroll->isAncestorOf(focused));
    window.Wheel(scroll, 3);
    // The position is compared for exact equality later, so it is read only when the list has come
    // to rest.
    WaitUntil([&] { return !scroll->property("moving").toBool() && !scroll->property("flicking").toBool(); });
    const qreal position = scroll->property("contentY").toReal();
    ASSERT_GT(position, 100);
    // The first card on the screen.
    int shown = 0;
    // Counts up from c0 to the first card that lies wholly in the window: if c0 to c2 are gone or
    // cut off, it stops at 3. The assertion ends the test at 40, the number of cards, where the
    // loop would otherwise run on.
    while (!IsInView(u"container_noteCard:c%1"_s.arg(shown)))
        ASSERT_LT(++shown, 40);
    const QString id = u"container_noteCard:c%1"_s.arg(shown);
    QQuickItem* card = window.Find(id);

    // The generator reads titleSuffix whenever it runs, so the next run gives the same ids with
    // new titles, such as "Card 3 revised".
    data.Js.Load(u"globalThis.titleSuffix = ' revised';"_s);
    host->UpdatePage(u"test"_s);
    // The title is looked up inside the item found before the update. The wait therefore ends only
    // if that very item takes the new text; a newly built card would not satisfy it.
    WaitUntil([&] {
        window.Settle();
        return window.TextOf(window.Find(u"title"_s, card)) == u"Card %1 revised"_s.arg(shown);
    });
    EXPECT_EQ(window.Find(id), card);
    EXPECT_EQ(page->Page()->CurrentListView(), list);
    EXPECT_EQ(scroll->property("contentY").toReal(), position);
    EXPECT_EQ(window.Window().activeFocusItem(), focused);
}

// As a side bar shows it: the page stays in sight with another above it on the stack. A card's link leads from the
// page, so the target takes that other page's place rather than standing on it; on the page on top it is a plain push.
TEST_F(ScriptPageViewTest, ACardsLinkLeadsFromItsPageAndTakesThePlaceOfWhatStandsAboveIt) {
    PagesOnStack pages;
    Service::Navigation.Reset();
    Service::Navigation.Set(pages.navigation);
    const NavigationUri detail = PagesOnStack::Named(u"detail"_s);
    const NavigationUri other = PagesOnStack::Named(u"other"_s);
    const auto host =
        Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, 3}, {u"actionUri"_s, detail.ToString()}}});
    const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
    window.ShowPage("Tambrel.Pages", "CustomPageView", page);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });

    // Open lists the stack from the bottom, Targets from the top. Covered, the stack goes from
    // host and other to host and detail; on top, it goes from host alone to host and detail. Both
    // rounds therefore expect the same list, with detail first.
    for (const bool isCovered : {true, false}) {
        SCOPED_TRACE(isCovered ? "covered" : "on top");
        pages.Open(isCovered ? QList{host->NavigationUri(), other} : QList{host->NavigationUri()});
        window.Click(window.Find(u"container_noteCard:c0"_s));
        WaitUntil([&] { return pages.Targets().first() == detail.ToString(); });
        EXPECT_EQ(pages.Targets(), QStringList({detail.ToString(), host->NavigationUri().ToString()}));
    }
}

TEST_F(ScriptPageViewTest, ABlockedPageShowsItsLayerOverEverything) {
    const auto page = Show(3);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });
    EXPECT_FALSE(window.IsShown(u"InputBlocker"_s));
    {
        // The input stays blocked for as long as this subscription lives, so the end of the inner
        // scope is what takes the layer away.
        const Subscription blocked = page->BlockInput();
        EXPECT_EQ(window.BoundsOf(u"InputBlocker"_s), QRectF(QPointF(0, 0), window.Window().size()));
    }
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"InputBlocker"_s));
}

TEST_F(ScriptPageViewTest, ClosingReleasesTheListsWhileBeingCoveredKeepsThem) {
    const auto page = Show(30);
    WaitUntil([&] { return IsInView(u"container_noteCard:c0"_s); });
    const auto list = std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->Page()->CurrentListView());
    ASSERT_NE(list, nullptr);
    // Moves the Qt Quick item directly and returns what the controller recorded. Only while the
    // controller listens to the item do the two agree.
    const auto scrollTo = [&](qreal y) {
        list->ScrollView()->setProperty("contentY", y);
        window.Settle();
        return list->ScrollPosition();
    };
    // With false the page is merely covered and the controller follows to 120. With true it is
    // closed: the item still moves to 40, but the controller stays at 120.
    Await(page->NotifyGetHiddenAsync(false));
    EXPECT_EQ(scrollTo(120), 120);
    Await(page->NotifyGetHiddenAsync(true));
    window.Settle();
    // The page no longer hears its list.
    EXPECT_EQ(scrollTo(40), 120);
}

class ScriptPageOnAPhoneTest : public ScriptPageViewTest {
protected:
    ScriptPageOnAPhoneTest() : ScriptPageViewTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(ScriptPageOnAPhoneTest, ADetailedHeaderCollapsesAndSnapsWithTheListOfItsPage) {
    for (const bool dark : {false, true}) {
        if (dark) {
            window.Device().SetTheme(Theme::Dark);
            // Looked up after the theme is switched, so that the ground behind the page is the
            // dark one.
            window.Window().setColor(window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
        }
        const auto host = Open({.Generator = NoteListGenerator, .Props = {{u"count"_s, 40}}});
        const auto model = std::dynamic_pointer_cast<BasePageModel>(host->Model());
        // The generator gives its page no header, so one is built from a script object and set on
        // the model before the page's view exists.
        model->SetHeaderModel(Service::UiPageHeaderFactory->CreateOrUpdatePageHeaderModel(
            nullptr, data.Js.Snapshot(u"({ type: 'detailed', titles: ['P-100', 'Circulation pump', 'Hall 3'] })"_s),
            model));
        const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage("Tambrel.Pages", "CustomPageView", page);
        // Page() is tested for null first, as the wait may run before the view is there; the
        // header reference below depends on it.
        WaitUntil([&] { return page->Page() && IsInView(u"container_noteCard:c0"_s); });
        const HeaderCollapseController& header = page->Page()->HeaderCollapse();
        const qreal expanded = header.HeaderExpandedHeight(), collapsed = header.HeaderCollapsedHeight();
        ASSERT_GT(expanded, collapsed + 20);
        QQuickItem* shadow = window.Find(u"Shadow"_s);
        EXPECT_EQ(shadow->height(), expanded);
        // The first card begins below the expanded header.
        EXPECT_GT(window.BoundsOf(u"container_noteCard:c0"_s).top(), expanded);
        window.SaveScreenshot(dark ? "pages/script_page_header_expanded_phone_dark"
                                   : "pages/script_page_header_expanded_phone");

        // A short drag into the content, held and let go: the header follows, then snaps on to collapsed.
        const QPointF start(195, 600), end = start - QPointF(0, (expanded - collapsed) * 0.6);
        // The drag covers six tenths of the collapse range, so that it ends between the two
        // layouts. With a range of 100 it goes from y 600 to 540, in 20 steps of 3.
        window.PressAt(start);
        for (int step = 1; step <= 20; ++step)
            window.MoveTo(start + (end - start) * step / 20);
        EXPECT_GT(shadow->height(), collapsed);
        EXPECT_LT(shadow->height(), expanded);
        // Moves the test's mouse clock on by half a second before the last move, so that the list
        // sees a finger at rest and does not flick on release.
        QTest::lastMouseTimestamp += 500;
        window.MoveTo(end);
        window.ReleaseAt(end);
        WaitUntil([&] {
            window.Settle();
            return shadow->height() == collapsed;
        });
        // The list has to travel with the header: had only the header shrunk, the card would still
        // lie where the expanded header ended.
        EXPECT_LE(window.BoundsOf(u"container_noteCard:c0"_s).top(), collapsed + 16);
        window.SaveScreenshot(dark ? "pages/script_page_header_collapsed_phone_dark"
                                   : "pages/script_page_header_collapsed_phone");
    }
}

} // namespace
} // namespace Korvid
