/*
 * Shows tabs in a real window, on a desktop and on a phone, and checks what can be seen, tapped
 * and scrolled. Show loads the view-model of a tab and hands it to the QML list below, where a
 * Repeater makes one delegate for each entry of Elements. The grid reports its number of columns
 * back to the view-model, so the width of the window has a say in which entries appear. The tests
 * then find items by name, click or scroll them, and compare their places in scene coordinates.
 */
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/pages/segments/sections/SearchResultSectionModel.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QQuickItem>

namespace Korvid {
namespace {

/// A tab's entries in its grid, inside a list that scrolls, as a page shows them.
const QByteArray TabList = R"(
    import Tambrel.Elements
    import Tambrel.Grid
    import Tambrel.Pages
    Rectangle {
        id: root
        property TabViewModel tab
        color: Theme.Neutral_Intensity100
        Flickable {
            id: list
            objectName: "list"
            anchors.fill: parent
            contentHeight: grid.height + 32
            clip: true
            ResponsiveGridLayout {
                id: grid
                objectName: "grid"
                x: 16; y: 16; width: list.width - 32
                columnSpacing: 16; rowSpacing: 16
                onNumberOfColumnsChanged: root.tab.NumberOfColumns = numberOfColumns
                Repeater {
                    model: root.tab.Elements
                    Loader {
                        id: entry
                        required property QtObject modelData
                        ResponsiveGridLayout.layoutData: modelData.LayoutData
                        sourceComponent: modelData instanceof ElementViewModelBase ? card : row
                        Component { id: card; ElementContainer { viewModel: entry.modelData } }
                        Component { id: row; ViewHost { viewModel: entry.modelData } }
                    }
                }
            }
        }
    })";

class TabViewTest : public SegmentsTest, public testing::WithParamInterface<TestWindowOptions> {
protected:
    // The window is fixed before the test body runs, since the parameter goes straight to the base
    // constructor.
    TabViewTest() : SegmentsTest(GetParam()) {}

    std::shared_ptr<TabViewModel> Show(const std::shared_ptr<TabModel>& tab) {
        auto viewModel = std::dynamic_pointer_cast<TabViewModel>(TabViewModel::Create(tab));
        // A tab that is not loaded has no entries, so loading comes before showing and the
        // Repeater finds its first ones at once.
        viewModel->LoadView();
        // QML gets only the raw pointer below, so a shared owner must outlive this call. Two of
        // the tests drop the returned pointer and rely on that.
        kept.push_back(viewModel);
        window.ShowQml(TabList, {{"tab", QVariant::fromValue(viewModel.get())}});
        return viewModel;
    }

    // Becomes part of the picture's name, so that the two runs of a test do not write to the same
    // one.
    QString Form() const { return GetParam().Idiom == FormFactor::Phone ? u"phone"_s : u"desktop"_s; }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("pages/segments/" + name + "-" + Form()); }

    // Scene coordinates make items with different parents comparable. The item must exist when
    // this is called, since the result of Find is used directly.
    QRectF BoundsOf(const QString& id) {
        QQuickItem* const item = window.Find(id);
        return item->mapRectToScene(QRectF({0, 0}, item->size()));
    }
};

TEST_P(TabViewTest, CollapsingASectionHidesItsCardsAndFooterAndSurvivesAnUpdate) {
    const QString footer =
        u"footer: { caption: 'Show all orders', icon: 'Korvid.svg.icons.Plus.svg', actionAsync: async () => {} }"_s;
    const QString action =
        u"action: { type: 'action', icon: 'Korvid.svg.icons.More.svg', actionAsync: async () => {} }"_s;
    // The cards bring their own layouts so that they can stand side by side. The footer then has
    // to clear the lowest of them and not just the last one.
    const QString twoColumns = u"{ type: 'noteCard', id: 'c0', props: { title: 'Pump P-100', text: 'Due today' },"
                               " layout: [[1, 1], [1, 1]] },"
                               " { type: 'noteCard', id: 'c1', props: { title: 'Valve V-7', text: 'Checked' },"
                               " layout: [[1, 2], [2, 1]] },"
                               " { type: 'noteCard', id: 'c2', props: { title: 'Filter F-3', text: 'Replace' },"
                               " layout: [[1, 3], [1, 2]] }"_s;
    const QString structure = u"[%1, %2, %3]"_s.arg(
        Cards("a", 1),
        Section("s", twoColumns,
                "subTitle: '(3)', icon: 'Korvid.svg.icons.Pin.svg', collapsed: false, " + footer + ", " + action),
        Section("t", Cards("d", 2), "icon: 'Korvid.svg.icons.Pin.svg', titleStyle: 'small'"));
    const auto tab = TabOf(structure);
    const auto viewModel = Show(tab);

    // The footer closes its section's cards, in whichever column they end.
    const QRectF footerBounds = BoundsOf("sectionFooter:s_footer");
    // The footer must start below each of the three cards, not only below the one that the script
    // names last.
    for (const QString& card : {u"noteCard:c0"_s, u"noteCard:c1"_s, u"noteCard:c2"_s})
        EXPECT_LE(BoundsOf(card).bottom(), footerBounds.top()) << card.toStdString();
    EXPECT_LT(footerBounds.bottom(), BoundsOf("section:t").top());
    EXPECT_NEAR(footerBounds.width(), BoundsOf("section:s").width(), 1);
    // The button is as tall as its icon with 35 above and below it.
    EXPECT_NEAR(window.Find("action", window.Find("sectionFooter:s_footer"))->height(),
                Service::DeviceConfiguration->Icon20().height() + 70, 1);
    SaveInBothThemes("section-expanded");

    window.Click("section:s");
    // The cards may still be there when the click returns, so the test waits for one to go before
    // it checks the others.
    window.WaitUntilGone("noteCard:c0");
    EXPECT_FALSE(window.IsShown("sectionFooter:s_footer"));
    EXPECT_FALSE(window.IsShown("noteCard:c2"));
    // This card belongs to t and must stay, whatever happens to s.
    EXPECT_TRUE(window.IsShown("noteCard:d1"));
    // The next section glides up to the header.
    WaitUntil([&] { return BoundsOf("section:t").top() - BoundsOf("section:s").bottom() <= 16.5; });
    // Saved only after the wait above, or the picture could catch the next section on its way up.
    SaveInBothThemes("section-collapsed");

    // The script still says collapsed: false, and applying it again must not reopen what the user
    // closed.
    Update(*tab, structure);
    // Changes that the update has queued must run first; without this the cards could be missing
    // merely because nothing had happened yet.
    RunQueuedWork();
    EXPECT_FALSE(window.IsShown("noteCard:c1"));
    EXPECT_FALSE(window.IsShown("sectionFooter:s_footer"));

    // A second click on the header expands the section, and its cards and footer come back
    // together.
    window.Click("section:s");
    EXPECT_TRUE(window.IsShown("noteCard:c1"));
    EXPECT_TRUE(window.IsShown("sectionFooter:s_footer"));

    // A section that cannot collapse stays as it is.
    window.Click("section:t");
    EXPECT_TRUE(window.IsShown("noteCard:d0"));
}

/// Logs the ids of the buttons whose taps are reported; it is called on pool threads.
class LoggingTracker : public IUsageTracker {
public:
    // The report goes to the log and not to a member, so the tracker holds no state that the pool
    // threads and the test would share.
    void TrackButton(const QString& id, const QString&) override { Log::LogInfo("tapped {}", id); }
    void TrackCard(const QString&, const QString&) override {}
    void TrackTab(const QString&, const QString&, const QString&) override {}
    void TrackSwitch(const QString&, const QString&, const QString&) override {}
    void TrackCheckBox(const QString&, const QString&, const QString&) override {}
};

TEST_P(TabViewTest, ATapOnASectionsFooterRunsItsActionAndIsReported) {
    // Declared before the tracker and therefore destroyed after it, so the capture is still there
    // for as long as the scoped tracker is.
    const LogCapture log;
    const ScopedService tracking(Service::UsageTracker, std::make_shared<LoggingTracker>());
    // The action increments taps without declaring it, and in a script ++ on an undeclared name
    // throws.
    js.Load("var taps = 0;");
    const auto tab = TabOf(u"[%1]"_s.arg(
        Section("s", Cards("c", 1), "footer: { caption: 'Show all orders', actionAsync: async () => { ++taps; } }")));
    Show(tab);

    // Buttons in section headers go by the name action too, so the search is limited to the
    // footer.
    window.Click(window.Find("action", window.Find("sectionFooter:s_footer")));
    // The action and the report finish independently, the report on a pool thread. Waiting for
    // just one of them could read the other too early.
    WaitUntil([&] { return js.Eval("taps") == 1 && log.Contains("tapped"); });
    const QStringList reports = log.Messages(LogLevel::Info).filter("tapped");
    // One tap must give exactly one report; a second line would mean that the tap was counted
    // twice.
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    EXPECT_TRUE(reports[0].endsWith("action")) << reports[0].toStdString();
}

TEST_P(TabViewTest, AListOfAThousandStartsWithItsFirstCardsAndLoadingMoreReachesTheLast) {
    const auto tab = TabOf(u"[%1]"_s.arg(Cards("e", 1000)));
    const auto viewModel = Show(tab);
    const int first = GetParam().Idiom == FormFactor::Phone ? 8 : 10;
    // There is one column even in the wide window, so the budget cuts at single cards and the
    // number of entries equals it.
    EXPECT_EQ(viewModel->NumberOfColumns(), 1);
    EXPECT_EQ(viewModel->Elements().size(), first);
    // Cards count from 0, so on a desktop e9 is the last card with a container and e10 must have
    // none.
    EXPECT_EQ(window.FindAll("container_noteCard:e" + QString::number(first - 1)).size(), 1);
    EXPECT_TRUE(window.FindAll("container_noteCard:e" + QString::number(first)).isEmpty());

    // Scrolling down, with a step of more cards whenever the end comes near, as the page's list does.
    QQuickItem* const list = window.Find("list");
    for (int scroll = 0; scroll < 6; ++scroll) {
        // contentY plus the height is the lower edge of what is visible. Within 200 of the end of
        // the content, ten more cards are loaded before the next scroll.
        if (list->property("contentY").toReal() + list->height() > list->property("contentHeight").toReal() - 200)
            Await(viewModel->GetMoreElementsAndWaitTillIsLoadedAsync(10));
        // Read after the loading, so that the wait below measures only what the wheel moves.
        const qreal before = list->property("contentY").toReal();
        window.Wheel("list", 5);
        // The list must have moved and come to rest; otherwise the next round would measure it in
        // motion.
        WaitUntil([&] { return list->property("contentY").toReal() > before && !list->property("moving").toBool(); });
    }
    EXPECT_GT(viewModel->Elements().size(), first);
    EXPECT_GT(list->property("contentY").toReal(), 0);

    // Scrolling to an id loads until its card is there.
    while (window.FindAll("container_noteCard:e999").isEmpty())
        Await(viewModel->GetMoreElementsAndWaitTillIsLoadedAsync(100));
    // Loading only puts the card into the list, far below the visible part, so it still has to be
    // scrolled to.
    window.ScrollIntoView("container_noteCard:e999");
    // The centre is tested and not the whole card, so a card that is partly cut off at the edge
    // still counts as visible.
    EXPECT_TRUE(window.Window().contentItem()->contains(BoundsOf("container_noteCard:e999").center()));
    // Grown in steps, the list holds every card once, in order.
    QStringList expected;
    for (int index = 0; index < 1000; ++index)
        expected.append(u"noteCard:e"_s + QString::number(index));
    EXPECT_EQ(IdsOf(viewModel->Elements()), expected);
    // One container for a card in the middle shows that growing the list did not make a second one
    // for it.
    EXPECT_EQ(window.FindAll("container_noteCard:e500").size(), 1);
    SaveInBothThemes("list-1000-last");
}

TEST_P(TabViewTest, SectionsShowTheirTitleStylesAndASearchCategoryItsSummary) {
    const QString icon = u"icon: 'Korvid.svg.icons.Tool.svg'"_s;
    const auto tab = TabOf(u"[%1, %2, %3]"_s.arg(Section("large", Cards("l", 1), "titleStyle: 'large', " + icon),
                                                 Section("medium", Cards("m", 1), "subTitle: 'Two pumps', " + icon),
                                                 Section("small", Cards("s", 1), "titleStyle: 'small', " + icon)));
    const auto result = Make<SearchResultSectionModel>(u"Orders"_s, u"3 of 12"_s, u"orders"_s);
    // A search category starts hidden, and without this there would be no summary to find.
    result->SetIsVisible(true);
    // It is appended behind the script's sections, so it can only come out on top through its sort
    // order.
    tab->SetSections(tab->Sections() + Quillmark::ObjectList<ISectionModel>{result});
    Show(tab);

    EXPECT_EQ(window.TextOf("summaryText"), "3 of 12");
    // 16 is the grid's own offset from the top of the list, so nothing stands above the category.
    EXPECT_EQ(BoundsOf("searchResultSection:orders").top(), 16) << "a search category comes first";
    // Each of the script's sections has an item called icon, so the search starts at the section.
    const auto iconOf = [&](const QString& section) { return window.Find("icon", window.Find(section))->size(); };
    EXPECT_EQ(iconOf("section:large"), window.Device().Icon24());
    EXPECT_EQ(iconOf("section:small"), window.Device().Icon16());
    // The small section has neither a collapsed nor an action prop, so it must show neither the
    // chevron nor the button.
    EXPECT_FALSE(window.IsShown("chevron", window.Find("section:small")));
    EXPECT_FALSE(window.IsShown("action", window.Find("section:small")));
    SaveInBothThemes("section-styles");
}

// The first window leaves Idiom at its default. Form and the naming function below ask only about
// Phone, so any other idiom counts as desktop. GoogleTest needs these names to be unique within
// the suite, so another phone or desktop window would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Forms, TabViewTest,
                         testing::Values(TestWindowOptions{.Size = {1280, 800}},
                                         TestWindowOptions{.Size = {390, 800}, .Idiom = FormFactor::Phone}),
                         [](const auto& info) { return info.param.Idiom == FormFactor::Phone ? "Phone" : "Desktop"; });

} // namespace
} // namespace Korvid
