#include "foundation/colors/ColorSpaceHelper.h"
#include "foundation/guid/GuidService.h"
#include "framework/observables/Observe.h"
#include "support/core/ManualTimers.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/edits/samples/NoteEditModel.h"
#include "ui/pages/frame/views/PageTabView.h"
#include "ui/pages/frame/views/PageViewsTest.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

class BasePageTest : public PageViewsTest {};

TEST_F(BasePageTest, AThousandCardsStartWithTheFirstBudgetAndScrollingOrAnIdReachesTheLast) {
    CheckThatAThousandCardsLoadAsTheyScroll(10, u"desktop"_s);
}

} // namespace
} // namespace Korvid

namespace Korvid {
namespace {

TEST_F(BasePageTest, TheHeaderCollapsesWithTheListAndSnapsWhenTheGestureEnds) {
    for (const bool dark : {false, true}) {
        if (dark)
            UseDarkTheme();
        Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 60)))});
        CheckThatTheHeaderCollapsesAndSnaps(dark ? u"desktop_dark"_s : u"desktop"_s);
    }
}

class BasePageOnAPhoneTest : public PageViewsTest {
protected:
    BasePageOnAPhoneTest() : PageViewsTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(BasePageOnAPhoneTest, TheHeaderCollapsesWithTheListAndSnapsWhenTheGestureEnds) {
    for (const bool dark : {false, true}) {
        if (dark)
            UseDarkTheme();
        const auto tab = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 60)));
        QList<qsizetype> counts;
        const Subscription counting =
            Observe([&] { return tab->Elements().size(); }, [&](qsizetype count) { counts.append(count); });
        Show({tab});
        EXPECT_EQ(counts.first(), 8);
        CheckThatTheHeaderCollapsesAndSnaps(dark ? u"phone_dark"_s : u"phone"_s);
    }
}

TEST_F(BasePageTest, FocusAndScrollPositionSurviveAnUpdateOfTheTabAndOfThePage) {
    CheckThatFocusAndScrollPositionSurviveUpdates();
}

TEST_F(BasePageOnAPhoneTest, AThousandCardsStartWithTheFirstBudgetAndScrollingOrAnIdReachesTheLast) {
    CheckThatAThousandCardsLoadAsTheyScroll(8, u"phone"_s);
}

TEST_F(BasePageOnAPhoneTest, FocusAndScrollPositionSurviveAnUpdateOfTheTabAndOfThePage) {
    CheckThatFocusAndScrollPositionSurviveUpdates();
}

TEST_F(BasePageTest, TabsFollowTheSourceAsSeveralComeAndTheSelectedOneGoes) {
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 2))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 2))),
               c = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 2)));
    const auto listOf = [&](int index) { return page->ListControllers()[index]->TabViewModel(); };
    Show({a});
    // One step of the source brings two tabs.
    probe->SetTabList({a, b, c});
    window.Settle();
    ASSERT_EQ(page->ListControllers().size(), 3);
    EXPECT_EQ(page->TabView()->Tabs().size(), 3);
    EXPECT_EQ(listOf(2), c);

    probe->SetSelectedTabIndex(2);
    window.Settle();
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), c);
    EXPECT_TRUE(window.IsShown(u"container_noteCard:c0"_s));
    EXPECT_FALSE(window.IsShown(u"container_noteCard:a0"_s));

    // Removing the selected tab shows the first; removing one before the selected keeps it shown.
    probe->SetTabList({a, b});
    window.Settle();
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), a);
    EXPECT_EQ(page->TabView()->SelectedIndex(), 0);
    page->TabView()->SetSelectedIndex(1);
    probe->SetTabList({b});
    window.Settle();
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), b);
    EXPECT_TRUE(window.IsShown(u"container_noteCard:b1"_s));
    probe->SetTabList({});
    window.Settle();
    EXPECT_EQ(page->CurrentListView(), nullptr);
}

TEST_F(BasePageTest, ATabWhoseListCannotBeMadeIsToldOnTheErrorPageAndTheOthersStay) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 2))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 2)));
    Show({a});
    // A list without its scroll view, as a faulty template would make it.
    QQmlComponent broken(qmlEngine(page));
    broken.setData("import QtQuick\nItem {}", QUrl());
    page->setProperty("listTemplate", QVariant::fromValue(&broken));
    probe->SetTabList({a, b});
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_EQ(views->ErrorPages,
              QStringList({u"A tab of this page could not be shown.|A tab's list needs a \"ScrollView\" with a "
                           u"\"ListView\" in it."_s}));
    ASSERT_EQ(page->ListControllers().size(), 2) << "b shows an empty list";
    EXPECT_TRUE(window.IsShown(u"container_noteCard:a0"_s));
}

// A tab whose list cannot be made shows an empty one, and the others stay where the source has them: each list
// comes and goes with its own tab, and the tab selected after it shows its own cards.
TEST_F(BasePageTest, TheListsFollowTheirTabsAlsoBesideATabWhoseListCannotBeMade) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 2))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 2))),
               c = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 2))), d = TabViewModelOf(u"[%1]"_s.arg(Cards("d", 2)));
    Show({a});
    const QVariant working = page->property("listTemplate");
    QQmlComponent broken(qmlEngine(page));
    broken.setData("import QtQuick\nItem {}", QUrl());
    page->setProperty("listTemplate", QVariant::fromValue(&broken));
    probe->SetTabList({a, b});
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    page->setProperty("listTemplate", working);
    const auto shownTabs = [&] {
        QList<std::shared_ptr<ObservableObject>> shown;
        for (const auto& list : page->ListControllers())
            shown += list->TabViewModel();
        return shown;
    };
    const struct {
        ObjectList<ObservableObject> Source;
        QList<std::shared_ptr<ObservableObject>> Lists;
    } steps[] = {
        {{a, b, c}, {a, b, c}},
        {{a, b, d, c}, {a, b, d, c}},
        {{a, b, c}, {a, b, c}},
    };
    for (const auto& [source, lists] : steps) {
        probe->SetTabList(source);
        window.Settle();
        EXPECT_EQ(shownTabs(), lists) << lists.size();
    }
    probe->SetSelectedTabIndex(1);
    window.Settle();
    window.SaveScreenshot(u"pages/base_page_tab_without_list"_s);
    probe->SetSelectedTabIndex(2);
    window.Settle();
    EXPECT_TRUE(window.IsShown(u"container_noteCard:c0"_s));
    probe->SetTabList({a, b});
    window.Settle();
    EXPECT_EQ(shownTabs(), QList<std::shared_ptr<ObservableObject>>({a, b}));
}

// The remote control checks the view-model's current tab and then asks the page: it is answered from that tab's
// list, and from no other when that tab has none.
TEST_F(BasePageTest, AnElementIsLookedForOnlyInTheListOfTheViewModelsCurrentTab) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices(Service::ViewServices, views);
    const ScopedService guids(Service::GuidService, std::make_shared<GuidService>());
    const auto a = TabViewModelOf(u"[%1, { type: 'noteEdit', id: 'street' }]"_s.arg(Cards("a", 2))),
               b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 2)));
    Show({a});
    QQmlComponent broken(qmlEngine(page));
    broken.setData("import QtQuick\nItem {}", QUrl());
    page->setProperty("listTemplate", QVariant::fromValue(&broken));
    probe->SetTabList({a, b});
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_TRUE(Await(page->GetElementInfoByIdAsync(u"noteEdit:street"_s, {})).has_value());

    probe->SetSelectedTabIndex(1);
    window.Settle();
    ASSERT_EQ(page->CurrentListView()->TabViewModel(), b);
    EXPECT_EQ(Await(page->GetElementInfoByIdAsync(u"noteEdit:street"_s, {})), std::nullopt);
    EXPECT_NO_THROW(Await(page->ScrollToElementByIdAsync(u"noteCard:b0"_s)));
}

// A page that reopens on the tab it showed last, or a tab tapped while its lists are still being made: the tab is
// selected before it exists, and its list still loads.
TEST_F(BasePageTest, ATabSelectedBeforeItsListExistsShowsItsCards) {
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 2))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 2))),
               c = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 2)));
    probe->SetSelectedTabIndex(2);
    Show({a, b, c});
    WaitUntil([&] { return window.IsShown(u"container_noteCard:c0"_s); });
    ASSERT_NE(page->CurrentListView(), nullptr);
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), c);

    // The same when the tabs come after the selection, as a new run of the page brings them.
    probe->SetTabList({});
    window.Settle();
    probe->SetSelectedTabIndex(0);
    window.Settle();
    probe->SetSelectedTabIndex(2);
    probe->SetTabList({a, b, c});
    WaitUntil([&] { return window.IsShown(u"container_noteCard:c0"_s); });
    ASSERT_NE(page->CurrentListView(), nullptr);
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), c);
}

TEST_F(BasePageTest, TellsWhetherAnEditOfItsListsIsReadOnly) {
    const ScopedService guids(Service::GuidService, std::make_shared<GuidService>());
    Show({TabViewModelOf(u"[%1, { type: 'noteEdit', id: 'street', props: { readOnly: true } },"
                         u" { type: 'noteEdit', id: 'city' }]"_s.arg(Cards("c", 2)))});
    const auto infoOf = [&](const QString& id) { return Await(page->GetElementInfoByIdAsync(id, {})); };
    EXPECT_TRUE(infoOf(u"noteEdit:street"_s).value().ReadOnly);
    EXPECT_FALSE(infoOf(u"noteEdit:city"_s).value().ReadOnly);
    EXPECT_EQ(infoOf(u"noteCard:c1"_s), std::nullopt) << "no edit";
}

TEST_F(BasePageTest, ASwipeShowsTheNeighbouringTabAndGoesNoFurtherThanTheLast) {
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 3))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 3)));
    Show({a, b});
    const auto swipe = [&](qreal distance) {
        window.Drag({400, 400}, {400 - distance, 405}, 20);
        window.Settle();
    };
    swipe(100);
    EXPECT_EQ(page->TabView()->SelectedIndex(), 0);
    swipe(300);
    EXPECT_EQ(page->TabView()->SelectedIndex(), 1);
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), b);
    EXPECT_TRUE(window.IsShown(u"container_noteCard:b0"_s));
    EXPECT_FALSE(window.IsShown(u"container_noteCard:a0"_s));
    swipe(300);
    EXPECT_EQ(page->TabView()->SelectedIndex(), 1);
    swipe(-300);
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), a);
}

TEST_F(BasePageTest, TheHeadersColourAndShadowFollowItsHeightAlongTheirEasings) {
    Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 30)))});
    const HeaderCollapseController& header = page->HeaderCollapse();
    const QColor expanded = page->property("expandedHeaderBackgroundColor").value<QColor>(),
                 collapsed = page->property("collapsedHeaderBackgroundColor").value<QColor>();
    for (const auto type : {QEasingCurve::Linear, QEasingCurve::InQuad}) {
        const QEasingCurve easing(type);
        page->setProperty("headerBackgroundEasing", easing);
        page->setProperty("elevationEasing", easing);
        Await(page->ScrollToAsync(false, 0));
        Await(page->ScrollToAsync(false, header.HeaderExpandDelta() / 2));
        window.Settle();
        const qreal share = header.ExpandedPercentage();
        ASSERT_GT(share, 0.4);
        ASSERT_LT(share, 0.6);
        const qreal weight = easing.valueForProgress(share);
        EXPECT_DOUBLE_EQ(page->ShadowElevation(), 4 - 4 * weight) << type;
        EXPECT_EQ(page->HeaderBackgroundColor(), ColorSpaceHelper::MixColors(collapsed, expanded, weight)) << type;
    }
}

TEST_F(BasePageTest, TheOtherTabsMoveWithTheHeaderSoThatTheirContentStaysBelowIt) {
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 30))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 30)));
    Show({a, b});
    const HeaderCollapseController& header = page->HeaderCollapse();
    const qreal range = header.HeaderExpandDelta();
    DragList(40);
    WaitForSnap();
    ASSERT_EQ(HeaderHeight(), header.HeaderCollapsedHeight());

    probe->SetSelectedTabIndex(1);
    window.Settle();
    EXPECT_EQ(page->CurrentListView()->TabViewModel(), b);
    // The other list's scrolls run one after another, the last of them may still be under way.
    WaitUntil([&] { return ContentY() == range; });
    EXPECT_EQ(HeaderHeight(), header.HeaderCollapsedHeight());
    EXPECT_EQ(window.BoundsOf(u"container_noteCard:b0"_s).top(), header.HeaderCollapsedHeight() + 16);

    // Back at the top of this tab, the first one follows again.
    DragList(-300);
    WaitForSnap();
    EXPECT_EQ(HeaderHeight(), header.HeaderExpandedHeight());
    probe->SetSelectedTabIndex(0);
    window.Settle();
    WaitUntil([&] { return ContentY() == 0; });
    EXPECT_EQ(window.BoundsOf(u"container_noteCard:a0"_s).top(), header.HeaderExpandedHeight() + 16);
}

// The other tab's list follows the header by moves that each wait for a frame. Chosen while they are still on their
// way, it stands where the header left it: the first move, to where the header was halfway, would land once the list
// is the one that the user scrolls, and take the header back along with it.
TEST_F(BasePageTest, ATabChosenWhileItsListStillFollowsTheHeaderStandsWhereTheHeaderLeftIt) {
    const auto a = TabViewModelOf(u"[%1]"_s.arg(Cards("a", 30))), b = TabViewModelOf(u"[%1]"_s.arg(Cards("b", 30)));
    Show({a, b});
    const HeaderCollapseController& header = page->HeaderCollapse();
    const qreal range = header.HeaderExpandDelta();
    const auto other = std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->ListControllers()[1]);
    WaitUntil([&] { return other->ContentHeight() > other->VisibleHeight() + range; });
    // Where the list stands each time it moves as the selected one, whose moves the header follows.
    QList<qreal> scrolled;
    const Subscription listening = other->Scrolled.Subscribe([&](qreal y) { scrolled.append(y); });

    // The first tab scrolls in two steps, as a wheel does, with no frame between them, and the second is chosen.
    ScrollView()->setProperty("contentY", range / 2);
    ScrollView()->setProperty("contentY", range);
    ASSERT_EQ(header.HeaderCurrentHeight(), header.HeaderCollapsedHeight());
    probe->SetSelectedTabIndex(1);
    EXPECT_EQ(page->CurrentListView(), other);
    WaitUntil([&] { return !ScrollView()->property("isScrolling").toBool(); });
    window.Settle();
    EXPECT_EQ(ContentY(), range);
    EXPECT_THAT(scrolled, testing::Each(range)) << "never where the header was halfway";
    EXPECT_EQ(header.HeaderCurrentHeight(), header.HeaderCollapsedHeight());
    EXPECT_EQ(window.BoundsOf(u"container_noteCard:b0"_s).top(), header.HeaderCollapsedHeight() + 16);
}

// The menus that open over the page follow its layout by the signal: a window that only grows taller moves the
// footer and the body's end all the same.
TEST_F(BasePageTest, APageThatChangesOnlyItsHeightTellsTheMenusOfItsNewFooterAndBody) {
    Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 3)))});
    QRectF footer = page->FooterBounds(), body = page->BodyBounds();
    QObject::connect(page, &BasePage::layoutInfoChanged, page,
                     [&] { footer = page->FooterBounds(), body = page->BodyBounds(); });
    const QSize size = window.Window().size();
    window.Resize({size.width(), size.height() + 100});
    EXPECT_EQ(footer, page->FooterBounds());
    EXPECT_EQ(body, page->BodyBounds());
    EXPECT_EQ(footer.bottom(), size.height() + 100);
}

TEST_F(BasePageTest, TheLastCardStaysClearOfTheFooterAsItsHeightChanges) {
    Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 30)))});
    const auto stripTop = [&] { return window.BoundsOf("strip").top(); };
    Await(page->ScrollToElementByIdAsync(u"noteCard:c29"_s));
    WaitUntil([&] { return IsInView(u"container_noteCard:c29"_s); });
    WaitUntil([&] { return window.BoundsOf(u"container_noteCard:c29"_s).bottom() <= stripTop() - 32; });
    EXPECT_EQ(page->FooterBounds().height(), 64);
    EXPECT_EQ(page->BodyBounds().bottom(), stripTop());

    window.Find("strip")->setHeight(200);
    DragList(300);
    WaitUntil([&] { return window.BoundsOf(u"container_noteCard:c29"_s).bottom() <= stripTop() - 32; });
    EXPECT_EQ(page->BodyBounds().bottom(), stripTop());
}

/// Drives every animation of the process while it lives, as a display of 60 Hz would: time moves by one frame with
/// each frame that the window draws, and while an animation runs the window draws one frame after another, so that
/// layouts and animations take turns in their order, however busy the machine.
class FramedAnimations final : public QAnimationDriver {
public:
    explicit FramedAnimations(QQuickWindow& window)
        : window_(window), frames_(QObject::connect(&window, &QQuickWindow::frameSwapped, this, [this] {
              now_ += 16;
              advance();
              if (isRunning())
                  window_.update();
          })) {
        install();
    }
    ~FramedAnimations() override {
        QObject::disconnect(frames_);
        uninstall();
    }

    qint64 elapsed() const override { return now_; }

protected:
    void start() override {
        QAnimationDriver::start();
        window_.update();
    }

private:
    QQuickWindow& window_;
    QMetaObject::Connection frames_;
    qint64 now_ = 0;
};

// What a scroll to an element aims at may move while it glides: the grid moves a card as one above it grows, and the
// end of the list moves up as the footer grows. The scroll follows it, and ends once the card stands in view.
TEST_F(BasePageTest, AScrollToACardFollowsItAsItMovesDuringTheScroll) {
    const struct {
        const char* What;
        std::function<void(QQuickItem& firstEntry)> Change;
    } changes[] = {
        {"a card above grows", [](QQuickItem& first) { first.setImplicitHeight(first.implicitHeight() + 300); }},
        {"the footer grows", [&](QQuickItem&) { window.Find("strip")->setHeight(200); }},
    };
    for (const auto& [what, change] : changes) {
        Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 30)))});
        const QPointer<QQuickItem> first = window.Find(u"container_noteCard:c0"_s)->parentItem()->parentItem();
        const FramedAnimations animations(window.Window());
        const Task<> scrolled = page->ScrollToElementByIdAsync(u"noteCard:c29"_s);
        WaitUntil([&] { return ContentY() > 0; });
        ASSERT_TRUE(first);
        change(*first);
        Await(scrolled);
        EXPECT_FALSE(ScrollView()->property("isScrolling").toBool()) << what;
        WaitUntil([&] { return !ScrollView()->property("isScrolling").toBool(); });
        EXPECT_TRUE(IsInView(u"container_noteCard:c29"_s)) << what;
        EXPECT_EQ(window.BoundsOf(u"container_noteCard:c29"_s).bottom(), window.BoundsOf("strip").top() - 32) << what;
    }
}

// The search for a card's view waits for the grid to make it, however late that comes, and no clock decides it: here
// the views come only after the search has begun, while time stands still.
TEST_F(BasePageTest, AScrollToACardWaitsForTheGridToMakeItsView) {
    Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 8)))});
    const auto children = window.Find("ListView")->childItems();
    QQuickItem* const repeater =
        *std::ranges::find_if(children, [](const QQuickItem* child) { return child->inherits("QQuickRepeater"); });
    const QVariant elements = repeater->property("model");
    repeater->setProperty("model", QVariant());
    window.WaitUntilGone(u"container_noteCard:c7"_s);

    const ManualTimers timers;
    const Task<> scrolled = page->ScrollToElementByIdAsync(u"noteCard:c7"_s);
    window.Settle();
    EXPECT_FALSE(scrolled.IsCompleted());
    repeater->setProperty("model", elements);
    Await(scrolled);
    EXPECT_EQ(window.BoundsOf(u"container_noteCard:c7"_s).bottom(), window.BoundsOf("strip").top() - 32);
}

// The cards of a collapsed section take budget but give no entries: a step of the search may show nothing new.
TEST_F(BasePageTest, AnIdAfterACollapsedSectionIsFoundAndBroughtIntoView) {
    Show({TabViewModelOf(u"[%1, %2, %3]"_s.arg(Cards("a", 1), Section("s", Cards("c", 30), "collapsed: true"),
                                               Section("t", Cards("z", 1))))});
    Await(page->ScrollToElementByIdAsync(u"noteCard:z0"_s));
    WaitUntil([&] { return IsInView(u"container_noteCard:z0"_s); });
    EXPECT_FALSE(window.IsShown(u"container_noteCard:c0"_s));
    EXPECT_THROW(Await(page->ScrollToElementByIdAsync(u"noteCard:nothing"_s)), InvalidOperationException);
}

TEST_F(BasePageTest, TheTargetElementIsBroughtIntoViewOnceTheListExists) {
    probe->SetTargetElementId(u"noteCard:c40"_s);
    Show({TabViewModelOf(u"[%1]"_s.arg(Cards("c", 100)))});
    WaitUntil([&] { return IsInView(u"container_noteCard:c40"_s); });
    EXPECT_GT(ContentY(), 1000);
    EXPECT_TRUE(page->property("targetElementId").toString().isEmpty());
}

} // namespace
} // namespace Korvid
