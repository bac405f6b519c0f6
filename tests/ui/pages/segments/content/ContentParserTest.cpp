#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/pages/segments/infobar/InfoListModel.h"
#include "ui/pages/segments/sections/GeneralSectionModel.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"

namespace Korvid {
namespace {

using ContentParserTest = SegmentsTest;

double SortOrderOf(const std::shared_ptr<ICustomElementModel>& slot) {
    return slot->SortOrder();
}

TEST_F(ContentParserTest, NumbersEverythingWithOneCounterAndReusesWhatKeepsItsId) {
    const QString children = u"[%1, %2, %3, %4]"_s.arg(
        Cards("a", 2), Section("p", Cards("c", 2), "footer: { caption: 'More', actionAsync: async () => {} }"),
        Section("q", {}), Section("r", {}));
    const auto tab = TabOf(children);

    const auto sections = tab->Sections();
    EXPECT_EQ(IdsOf(sections), QStringList({"emptySection:emptySection", "section:p", "sectionFooter:p_footer",
                                            "section:q", "section:r"}));
    QList<double> sortOrders;
    for (const auto& section : sections)
        sortOrders.append(section->SortOrder());
    // Q's missing footer spends number 8.
    EXPECT_EQ(sortOrders, QList<double>({0, 3, 6, 7, 9}));
    const auto slots = tab->CustomModels();
    ASSERT_EQ(slots.size(), 4);
    EXPECT_EQ(
        QList<double>({SortOrderOf(slots[0]), SortOrderOf(slots[1]), SortOrderOf(slots[2]), SortOrderOf(slots[3])}),
        QList<double>({1, 2, 4, 5}));
    EXPECT_EQ(sections[0]->ChildElementsList(), slots.mid(0, 2));
    EXPECT_EQ(sections[1]->ChildElementsList(), slots.mid(2, 2));

    // A second run keeps every object and every number.
    const auto model = slots[0]->Model();
    Update(*tab, children);
    EXPECT_EQ(tab->Sections(), sections);
    EXPECT_EQ(tab->CustomModels(), slots);
    EXPECT_EQ(slots[0]->Model(), model);
    EXPECT_EQ(SortOrderOf(slots[0]), 1);
    EXPECT_EQ(sections[2]->SortOrder(), 6);

    // A card that moves from the implicit section into a section stays the same slot.
    Update(*tab, u"[%1]"_s.arg(Section("p", Cards("a", 1))));
    ASSERT_EQ(tab->CustomModels().size(), 1);
    EXPECT_EQ(tab->CustomModels()[0], slots[0]);
    EXPECT_EQ(tab->Sections()[0], sections[1]);
    EXPECT_EQ(tab->Sections()[0]->ChildElementsList(), slots.mid(0, 1));
}

TEST_F(ContentParserTest, EveryCardKeepsItsSlotInAnyOrderAndCardsThatShareAnIdKeepTheirsInTurn) {
    const auto tab = TabOf(u"[%1]"_s.arg(Section("p", Cards("c", 4))));
    const auto slots = tab->CustomModels();

    const auto card = [](const char* id) {
        return u"{ type: 'noteCard', id: '%1', props: { title: 'Card', text: 'Line' } }"_s.arg(QLatin1StringView(id));
    };
    QStringList order;
    for (const char* id : {"c2", "c3", "new", "c0", "c1"})
        order.append(card(id));
    Update(*tab, u"[%1]"_s.arg(Section("p", order.join(u", "_s))));
    const auto moved = tab->CustomModels();
    ASSERT_EQ(moved.size(), 5);
    EXPECT_EQ(moved[0], slots[2]);
    EXPECT_EQ(moved[1], slots[3]);
    EXPECT_FALSE(slots.contains(moved[2]));
    EXPECT_EQ(moved[3], slots[0]);
    EXPECT_EQ(moved[4], slots[1]);

    // Without the check for repeated ids, the cards that share one take the old slots of that id in their order.
    Update(*tab, u"[%1, %1]"_s.arg(Cards("a", 1)));
    const auto twice = tab->CustomModels();
    ASSERT_EQ(twice.size(), 2);
    Update(*tab, u"[%1, %1, %1]"_s.arg(Cards("a", 1)));
    const auto thrice = tab->CustomModels();
    ASSERT_EQ(thrice.size(), 3);
    EXPECT_EQ(thrice.mid(0, 2), twice);
    EXPECT_FALSE(twice.contains(thrice[2]));
}

TEST_F(ContentParserTest, AnUnchangedUpdateCreatesAndAnnouncesNothing) {
    const QString children = u"[%1, %2]"_s.arg(
        Cards("a", 2),
        Section("p", Cards("c", 3),
                "footer: { caption: 'More', actionAsync: async () => {} },"
                " action: { type: 'action', icon: 'Korvid.svg.icons.Phone.svg', actionAsync: async () => {} }"));
    const auto tab = TabOf(children);
    const auto viewModel = TabViewModel::Create(tab);
    viewModel->LoadView();
    const auto shown = viewModel->Elements();

    QStringList changes;
    Quillmark::Subscriptions counted;
    const auto count = [&](ObservableObject& object) {
        counted += object.PropertyChanged.Subscribe([&](const QString& name) { changes.append(name); });
    };
    count(*tab);
    count(*viewModel);
    for (const auto& section : tab->Sections()) {
        count(*section);
        if (const auto general = std::dynamic_pointer_cast<GeneralSectionModel>(section))
            count(*general->ButtonModel());
    }
    for (const auto& slot : tab->CustomModels()) {
        count(*std::dynamic_pointer_cast<CustomElementModel>(slot));
        count(*slot->Model());
    }
    for (const auto& entry : shown)
        count(*entry);

    Update(*tab, children);
    EXPECT_EQ(changes, QStringList());
    EXPECT_EQ(viewModel->Elements(), shown);
}

TEST_F(ContentParserTest, ACardInsertedAtTheTopLaysItsSectionOutAndListsTheTabOnce) {
    const auto tab = TabOf(u"[%1]"_s.arg(Section("p", Cards("c", 50))));
    const auto section = tab->Sections().at(0);
    const auto viewModel = TabViewModel::Create(tab);
    viewModel->LoadView();
    // Each evaluation of an observer is one more layout of the whole section, or one more list of what the tab shows.
    int layouts = -1;
    int lists = -1;
    Quillmark::Subscriptions counted;
    counted += Observe(
        [&] {
            ++layouts;
            return section->LayoutDataList();
        },
        [] {});
    counted += Observe(
        [&] {
            ++lists;
            return viewModel->Elements();
        },
        [] {});

    Update(*tab, u"[%1]"_s.arg(Section("p", Cards("new", 1) + u", "_s + Cards("c", 50))));
    EXPECT_EQ(layouts, 1);
    // Once for the new structure, and once more when the new card's model is there to be shown.
    EXPECT_EQ(lists, 2);
    // Every card moved down by one, and took its new place in the grid.
    const auto slots = tab->CustomModels();
    ASSERT_EQ(slots.size(), 51);
    EXPECT_EQ(slots[1]->Id(), "c0");
    EXPECT_EQ(SortOrderOf(slots[1]), 2);
    for (const qsizetype index : {0, 1, 50})
        EXPECT_EQ(std::dynamic_pointer_cast<CustomElementModel>(slots[index])->LayoutData(),
                  section->LayoutDataList().at(index));
}

// A script section may be named like the implicit section, or like the footer of another section; neither may be
// taken for the other on the next run, nor counts as its duplicate: the script never named the footer.
TEST_F(ContentParserTest, MatchesSectionsByTheirIdAndTheirKind) {
    const QString footer = u"footer: { caption: 'More', actionAsync: async () => {} }"_s;
    const QStringList structures = {
        u"[%1, %2]"_s.arg(Cards("a", 1), Section("emptySection", Cards("b", 1))),
        u"[%1, %2]"_s.arg(Section("s", Cards("a", 1), footer), Section("s_footer", Cards("b", 1))),
        u"[%1, %2]"_s.arg(Section("s_footer", Cards("b", 1)), Section("s", Cards("a", 1), footer)),
    };
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    const ScopedService configured(Service::ApplicationConfiguration, configuration);
    for (const bool verifies : {false, true}) {
        configuration->VerifiesDuplicatedIds = verifies;
        for (const QString& structure : structures) {
            SCOPED_TRACE(structure.toStdString() + (verifies ? " with the duplicate-id check" : ""));
            const auto tab = TabOf(structure);
            const auto sections = tab->Sections();
            EXPECT_EQ(sections.size(), structure.contains(u"footer:"_s) ? 3 : 2);
            Update(*tab, structure);
            EXPECT_EQ(tab->Sections(), sections);
            EXPECT_EQ(IdsOf(tab->Sections()), IdsOf(sections));
        }
    }
}

// Neither id is required: the log says which is missing, and the section or card is shown all the same.
TEST_F(ContentParserTest, ASectionOrCardWithoutIdIsToldInTheLogAndShown) {
    for (const char* id : {"", "id: '',", "id: '  ',"}) {
        SCOPED_TRACE(id);
        const LogCapture log;
        const auto tab =
            TabOf(u"[{ type: 'section', props: { %1 title: 'S', titleStyle: 'small' }, children: ["
                  "{ type: 'noteCard', props: { title: 'A', text: 'a' } }] }]"_s.arg(QLatin1StringView(id)));
        ASSERT_EQ(tab->Sections().size(), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Section has no ID."_s)) << log.Text();
        ASSERT_EQ(tab->CustomModels().size(), 1);
        EXPECT_EQ(tab->CustomModels()[0]->Id(), "");
        EXPECT_NE(tab->CustomModels()[0]->Model(), nullptr);
        EXPECT_TRUE(
            log.Contains(LogLevel::Info, u"Element of type 'noteCard' does not defines an ID. ID is mandatory."_s))
            << log.Text();
    }
}

TEST_F(ContentParserTest, AnElementBelowASectionIsRefusedAndTheTabKeepsWhatItHad) {
    const auto tab = TabOf(u"[%1, %2]"_s.arg(Cards("a", 1), Section("p", Cards("c", 1))));
    const auto sections = tab->Sections();
    const auto slots = tab->CustomModels();

    EXPECT_THROWS(
        tab->Update(js.Snapshot(u"[%1, %2]"_s.arg(Section("p", Cards("c", 1)), Cards("late", 1))), {}, nullptr),
        JsApiInvalidUsageException,
        "Elements not encapsulated with sections may only occur above the first section defined");
    EXPECT_EQ(tab->Sections(), sections);
    EXPECT_EQ(tab->CustomModels(), slots);
    EXPECT_EQ(SortOrderOf(slots[1]), 3);

    // So are cards that share an id, while the configuration checks that.
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->VerifiesDuplicatedIds = true;
    const ScopedService configured(Service::ApplicationConfiguration, configuration);
    EXPECT_THROWS(tab->Update(js.Snapshot(u"[%1, %1]"_s.arg(Cards("a", 1))), {}, nullptr), JsApiInvalidUsageException,
                  "Id 'a0' was found at elements' positions 0,1");
    EXPECT_EQ(tab->CustomModels(), slots);
    configuration->VerifiesDuplicatedIds = false;
    tab->Update(js.Snapshot(u"[%1, %1]"_s.arg(Cards("a", 1))), {}, nullptr);
    EXPECT_EQ(tab->CustomModels().size(), 2);

    // Nothing at all empties the tab.
    tab->Update(nullptr, {}, nullptr);
    EXPECT_TRUE(tab->Sections().isEmpty());
    EXPECT_TRUE(tab->CustomModels().isEmpty());
}

/// What the tab's sections show, one line each.
QStringList Shown(const TabModel& tab) {
    QStringList lines;
    for (const auto& section : tab.Sections()) {
        QString line = u"%1:%2 @%3 cards %4"_s.arg(section->SectionType(), section->Id())
                           .arg(section->SortOrder())
                           .arg(section->ChildElementsList().size());
        if (const auto general = std::dynamic_pointer_cast<GeneralSectionModel>(section))
            line +=
                u" '%1' '%2' '%3' %4"_s.arg(general->Title(), general->SubTitle(), general->ButtonModel()->Caption())
                    .arg(general->ChildLayouts().size());
        if (const auto footer = std::dynamic_pointer_cast<SectionFooterModel>(section))
            line += u" '"_s + footer->Caption() + u'\'';
        lines.append(line);
    }
    return lines;
}

// Each refused structure renames section p before its fault: none of it may reach a section.
TEST_F(ContentParserTest, ARefusedUpdateLeavesEverySectionAsItWas) {
    const QString action = u"action: { type: 'action', caption: 'Go', actionAsync: async () => {} }"_s;
    const QString footer = u"footer: { caption: 'More', actionAsync: async () => {} }"_s;
    const QString renamed = u"title: 'Renamed', subTitle: 'New', "_s + QString(action).replace(u"'Go'"_s, u"'Run'"_s);
    const QString before = u"[%1, %2]"_s.arg(
        Cards("a", 1),
        Section("p", Cards("c", 1), u"subTitle: 'Sub', childLayouts: { c0: [4] }, %1, %2"_s.arg(action, footer)));
    const QStringList refused = {
        // In the section's own props, after the title.
        Section("p", Cards("c", 1), u"%1, icon: 5"_s.arg(renamed)),
        Section("p", Cards("c", 1), u"%1, %2, childLayouts: { c0: [] }"_s.arg(renamed, footer)),
        Section("p", Cards("c", 1), u"%1, footer: { caption: 'Less' }"_s.arg(renamed)),
        Section("p", Cards("c", 1), u"title: 'Renamed', action: { type: 'link' }, %1"_s.arg(footer)),
        // In what comes after the section.
        u"%1, %2"_s.arg(Section("p", Cards("c", 2), renamed + u", "_s + footer), Cards("late", 1)),
        u"%1, %2"_s.arg(Section("p", Cards("c", 1), renamed + u", "_s + footer),
                        Section("q", u"{ type: 'noteCard', id: 'd0', layout: [], props: {} }"_s)),
    };
    const auto tab = TabOf(before);
    const QStringList shown = Shown(*tab);
    ASSERT_EQ(shown, QStringList({u"emptySection:emptySection @0 cards 1"_s,
                                  u"section:p @2 cards 1 'Section p' 'Sub' 'Go' 1"_s,
                                  u"sectionFooter:p_footer @4 cards 0 'More'"_s}));
    for (const QString& structure : refused) {
        SCOPED_TRACE(structure.toStdString());
        EXPECT_ANY_THROW(tab->Update(js.Snapshot(u"[%1, %2]"_s.arg(Cards("a", 1), structure)), {}, nullptr));
        EXPECT_EQ(Shown(*tab), shown);
    }
    // The same change without its fault reaches the section.
    Update(*tab, u"[%1, %2]"_s.arg(Cards("a", 1), Section("p", Cards("c", 1), renamed + u", "_s + footer)));
    EXPECT_EQ(Shown(*tab)[1], u"section:p @2 cards 1 'Renamed' 'New' 'Run' 0"_s);
}

/// The tab's caption and its info bar, a row a line with its buttons' captions.
QStringList InfoBarShown(const TabModel& tab) {
    QStringList lines{tab.Caption()};
    const auto list = std::dynamic_pointer_cast<InfoListModel>(tab.InfoBarModel());
    for (const auto& row : list ? list->PropertyList() : ObjectList<PropertyModel>()) {
        QStringList buttons;
        for (const auto& button : row->Actions())
            buttons.append(button->Caption());
        lines.append(u"%1: %2 [%3]"_s.arg(row->Caption(), row->Value(), buttons.join(u',')));
    }
    return lines;
}

// The first row is kept, so its button would take the new caption in place: none of that may show when the info
// bar's later rows, or the content under it, are refused.
TEST_F(ContentParserTest, ARefusedUpdateLeavesTheTabsInfoBarAsItWas) {
    const auto tabProps = [](const QString& rows) {
        return u"({ id: 't', caption: 'New', infoBar: { type: 'list', list: [%1] } })"_s.arg(rows);
    };
    const auto row = [](const QString& caption, const QString& more = {}) {
        return u"{ id: 'total', caption: 'Total', value: '3 h', actions: [{ id: 'go', caption: '%1', "
               "actionAsync: async () => {} }%2] }"_s.arg(caption, more);
    };
    const QString cards = u"[%1]"_s.arg(Cards("a", 1));
    const std::pair<QString, QString> refused[] = {
        {tabProps(row("Run")), u"[%1]"_s.arg(Section("p", Cards("c", 1), "icon: 5"))},
        {tabProps(row("Run") + u", 5"_s), cards},
        {tabProps(row("Run", ", 7")), cards},
        {tabProps(row("Run") + u", { id: 'total' }"_s), cards},
    };
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->VerifiesDuplicatedIds = true;
    const ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    const auto tab = Make<TabModel>();
    tab->Update(js.Snapshot(u"({ id: 't', caption: 'Old', infoBar: { type: 'list', list: [%1] } })"_s.arg(row("Go"))),
                js.Snapshot(cards), {}, nullptr);
    Settle(*tab);
    const QStringList shown = InfoBarShown(*tab);
    ASSERT_EQ(shown, QStringList({"Old", "Total: 3 h [Go]"}));
    for (const auto& [props, children] : refused) {
        SCOPED_TRACE(props.toStdString());
        EXPECT_ANY_THROW(tab->Update(js.Snapshot(props), js.Snapshot(children), {}, nullptr));
        EXPECT_EQ(InfoBarShown(*tab), shown);
    }
    // Without its fault the same change shows, on the row that was kept.
    const auto kept = std::dynamic_pointer_cast<InfoListModel>(tab->InfoBarModel())->PropertyList().first();
    tab->Update(js.Snapshot(tabProps(row("Run"))), js.Snapshot(cards), {}, nullptr);
    EXPECT_EQ(InfoBarShown(*tab), QStringList({"New", "Total: 3 h [Run]"}));
    EXPECT_EQ(std::dynamic_pointer_cast<InfoListModel>(tab->InfoBarModel())->PropertyList().first(), kept);
}

TEST_F(ContentParserTest, ASectionsChildLayoutWinsOverTheElementsOwnAndTheDefaultFillsIn) {
    const LogCapture log;
    const auto tab = TabOf(u"[%1]"_s.arg(Section(
        "p",
        u"{ type: 'noteCard', id: 'own', layout: [[2, 1]] }, { type: 'noteCard', id: 'given', layout: [[2, 1]] },"
        " { type: 'noteCard', id: 'none' }"_s,
        "childLayouts: { given: [[1, 5]], other: 'ignored' }")));
    const auto section = std::dynamic_pointer_cast<GeneralSectionModel>(tab->Sections()[0]);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->ChildLayouts().keys(), QStringList({"given"}));

    // In S every card spans the full width; the order within it follows the layouts' positions.
    const auto slots = tab->CustomModels();
    QList<int> ranks;
    for (const auto& slot : slots)
        ranks.append(slot->LayoutData().WidthSizeTypeM.ColumnIndex);
    // "own" is in column 2, "given" was moved into column 1, and "none" is left for the grid to place.
    EXPECT_EQ(ranks[0], 4);
    EXPECT_EQ(ranks[1], 0);

    // The log says where each card was put, and which had no layout at all.
    const QString indent(28, u' ');
    const QStringList trace = log.Messages(LogLevel::Trace);
    EXPECT_TRUE(trace.contains(u"'given':\r\n%1S: 1 | 5\r\n%1M: 1 | 5\r\n%1L: 1 | 5"_s.arg(indent))) << log.Text();
    EXPECT_TRUE(trace.contains(u"'own':\r\n%1S: 2 | 1\r\n%1M: 2 | 1\r\n%1L: 2 | 1"_s.arg(indent))) << log.Text();
    EXPECT_TRUE(trace.contains(u"'none': No Layout Information."_s)) << log.Text();
}

TEST_F(ContentParserTest, ASectionWithMoreWideColumnsThanTheGridHasNamesTheCardsBeyondThem) {
    const LogCapture log;
    const auto tab = TabOf(u"[%1]"_s.arg(Section(
        "p",
        u"{ type: 'noteCard', id: 'w', layout: [1, 1, [1, 1]] }, { type: 'noteCard', id: 'x', layout: [1, 1, [2, 1]] },"
        " { type: 'noteCard', id: 'y', layout: [1, 1, [3, 1]] }, { type: 'noteCard', id: 'z', layout: [1, 1, [4, 1]] }"_s)));
    // The cards keep their order after the section's header: in one wide column, and as given in the narrower ones.
    const auto slots = tab->CustomModels();
    ASSERT_EQ(slots.size(), 4);
    for (qsizetype index = 0; index < slots.size(); ++index) {
        const auto& data = slots[index]->LayoutData();
        EXPECT_EQ(data.WidthSizeTypeL, (ElementPositioning{0, 12, static_cast<int>(index)})) << index;
        EXPECT_EQ(data.WidthSizeTypeS.SortingIndex, index);
    }
    EXPECT_TRUE(log.Text().contains(u"The cards of section 'p' stand in one column in the wide window."_s))
        << log.Text();
    EXPECT_TRUE(log.Text().contains(u": \"z\" stand beyond the third."_s)) << log.Text();
}

TEST_F(ContentParserTest, TheElementsAreBuiltOnceThePageHasInitializedAndCountAsBusyUntilThen) {
    const int busy = ContentParser::SlotUpdatesInFlight();
    const TaskCompletionSource<> initialized;
    const auto tab = Make<TabModel>();
    tab->Update(js.Snapshot(u"[%1]"_s.arg(Cards("a", 2))), initialized.GetTask(), nullptr);
    EXPECT_EQ(ContentParser::SlotUpdatesInFlight(), busy + 2) << "queued";
    Await(ContentParser::WaitForBackgroundQueueAsync());
    ASSERT_EQ(tab->CustomModels().size(), 2);
    EXPECT_EQ(tab->CustomModels()[0]->Model(), nullptr);
    EXPECT_EQ(ContentParser::SlotUpdatesInFlight(), busy + 2) << "started, and waiting for the page";

    initialized.TrySetCompleted();
    Settle(*tab);
    WaitUntil([&] { return ContentParser::SlotUpdatesInFlight() == busy; });
    const auto card = std::dynamic_pointer_cast<NoteCardModel>(tab->CustomModels()[1]->Model());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title(), "Card 1");
}

TEST_F(ContentParserTest, AWaitForTheQueueEndsAtItsTimeoutAndOnceTheQueueIsWorkedOff) {
    const TaskCompletionSource<> release;
    const Task<> held = ContentParser::EnqueueBackgroundTask([task = release.GetTask()] { return task; });
    EXPECT_FALSE(Await(ContentParser::WaitForBackgroundQueueAsync(std::chrono::milliseconds(20))));
    EXPECT_FALSE(held.IsCompleted()) << "the queue goes on";
    release.TrySetCompleted();
    EXPECT_TRUE(Await(ContentParser::WaitForBackgroundQueueAsync(std::chrono::seconds(30))));
    EXPECT_TRUE(held.IsCompleted());
}

// What a tab holds of a card goes once the card has left it, from the implicit section, from a section, or with all
// of the tab's children.
TEST_F(ContentParserTest, ACardThatLeavesTheTabTakesItsSlotAndModelWithIt) {
    const auto tab = TabOf(u"[%1, %2]"_s.arg(Cards("a", 2), Section("p", Cards("c", 2))));
    const std::weak_ptr<ICustomElementModel> slot = tab->CustomModels()[1];
    const std::weak_ptr<ElementModelBase> loose = tab->CustomModels()[1]->Model();
    const std::weak_ptr<ElementModelBase> inSection = tab->CustomModels()[3]->Model();
    Update(*tab, u"[%1, %2]"_s.arg(Cards("a", 1), Section("p", Cards("c", 1))));
    RunQueuedWork();
    EXPECT_TRUE(slot.expired());
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(inSection.expired());

    const std::weak_ptr<ElementModelBase> last = tab->CustomModels()[0]->Model();
    tab->Update(nullptr, {}, nullptr);
    RunQueuedWork();
    EXPECT_TRUE(tab->Sections().isEmpty());
    EXPECT_TRUE(last.expired());
}

} // namespace
} // namespace Korvid
