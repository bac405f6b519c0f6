/*
 * Pins down how section models and their view-models behave once a script has described a tab:
 * collapse state, footers, refused props, ranks in the grid and the view-model that belongs to a
 * model. The tests build a tab from script text with TabOf, or call Update on a bare TabModel
 * where they expect a refusal, then read Sections and CustomModels and reach the view-models
 * through SectionViewModels::Get. A footer is an entry of Sections in its own right, right after
 * its section, so the indices used here count footers too.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "ui/grid/DataConverter.h"
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/pages/segments/sections/EmptySectionViewModel.h"
#include "ui/pages/segments/sections/GeneralSectionViewModel.h"
#include "ui/pages/segments/sections/IUiSectionFactory.h"
#include "ui/pages/segments/sections/SearchResultSectionViewModel.h"
#include "ui/pages/segments/sections/SectionFooterViewModel.h"
#include "ui/pages/segments/sections/SectionViewModels.h"

namespace Korvid {
namespace {

using SectionModelTest = SegmentsTest;

// The action increments a script global, so a test that runs it must first set that global to a
// number: ++ on an undefined property gives NaN, which equals nothing.
const QString Footer =
    u"footer: { caption: 'More', icon: 'Korvid.svg.icons.Plus.svg', actionAsync: async () => { ++globalThis.taps } }"_s;

// The cast gives null when the section's view-model is of another class. Most callers dereference
// the result at once, so they must pass the index of a section that the script declared, not of a
// footer or the implicit section.
std::shared_ptr<GeneralSectionViewModel> ViewModelOf(const std::shared_ptr<ISectionModel>& section) {
    return std::dynamic_pointer_cast<GeneralSectionViewModel>(SectionViewModels::Get(section));
}

TEST_F(SectionModelTest, TheScriptSetsTheCollapseStateOnlyAtTheFirstUpdate) {
    struct Case {
        // Leaving the prop out is not the same as giving false: without it the section cannot
        // collapse at all, while with false it can and starts expanded.
        QString Collapsed;
        bool IsCollapsible;
        bool IsCollapsed;
        // The script gives the pin icon in each case, yet a collapsible section is expected to
        // report none.
        QString Icon;
    };
    for (const Case& test :
         {Case{u""_s, false, false, u"Korvid.svg.icons.Pin.svg"_s}, Case{u"collapsed: false"_s, true, false, {}},
          Case{u"collapsed: true"_s, true, true, {}}}) {
        SCOPED_TRACE(test.Collapsed.toStdString());
        const QString props = test.Collapsed.isEmpty() ? u"icon: 'Korvid.svg.icons.Pin.svg'"_s
                                                       : test.Collapsed + u", icon: 'Korvid.svg.icons.Pin.svg'"_s;
        const auto tab = TabOf(u"[%1]"_s.arg(Section("s", Cards("c", 1), props)));
        const auto viewModel = ViewModelOf(tab->Sections()[0]);
        EXPECT_EQ(viewModel->IsCollapsible(), test.IsCollapsible);
        EXPECT_EQ(viewModel->IsCollapsed(), test.IsCollapsed);
        EXPECT_EQ(viewModel->Icon(), test.Icon);
        EXPECT_EQ(viewModel->Id(), "section:s");
    }

    // The user expanded it; the script's later "collapsed" changes nothing.
    const auto tab = TabOf(u"[%1]"_s.arg(Section("s", Cards("c", 1), "collapsed: true")));
    ViewModelOf(tab->Sections()[0])->SetIsCollapsed(false);
    Update(*tab, u"[%1]"_s.arg(Section("s", Cards("c", 1), "collapsed: true")));
    // This reads the model although the change was made on the view-model, so it also shows that
    // the setter passes the state on to the model.
    EXPECT_EQ(tab->Sections()[0]->IsCollapsed(), std::optional(false));
}

TEST_F(SectionModelTest, CollapsingHidesTheCardsAndTheFooterUntilItExpands) {
    // Sections becomes s, its footer and t, at indices 0, 1 and 2. CustomModels holds the cards
    // alone: c0, c1 and d0.
    const auto tab = TabOf(
        u"[%1, %2]"_s.arg(Section("s", Cards("c", 2), "collapsed: false, " + Footer), Section("t", Cards("d", 1))));
    const auto footer = std::dynamic_pointer_cast<SectionFooterModel>(tab->Sections()[1]);
    ASSERT_NE(footer, nullptr);
    const auto viewModel = ViewModelOf(tab->Sections()[0]);
    // Reads the state afresh at each call: the visibility of the cards in script order, paired
    // with that of the footer. While s is collapsed it gives {false, false, true} and false,
    // because the third card belongs to t.
    const auto visible = [&] {
        QList<bool> shown;
        for (const auto& slot : tab->CustomModels())
            shown.append(slot->IsVisible());
        return std::pair(shown, footer->IsVisible());
    };
    EXPECT_EQ(visible(), std::pair(QList<bool>({true, true, true}), true));

    Await(viewModel->ToggleCollapsed()->ExecuteAsync());
    EXPECT_TRUE(viewModel->IsCollapsed());
    EXPECT_EQ(visible(), std::pair(QList<bool>({false, false, true}), false));

    // A section that cannot collapse ignores the tap.
    const auto other = ViewModelOf(tab->Sections()[2]);
    // Section t has no collapsed prop, and that is what makes its command refuse to run.
    EXPECT_FALSE(other->ToggleCollapsed()->CanExecute());

    // The state is set directly here and was toggled by the command above, so both ways must move
    // the cards and the footer together.
    viewModel->SetIsCollapsed(false);
    EXPECT_EQ(visible(), std::pair(QList<bool>({true, true, true}), true));

    // The footer itself never collapses, and keeps the element list that it is given.
    EXPECT_EQ(footer->IsCollapsed(), false);
    // An attempt to collapse a footer throws instead of being ignored, so code that collapses
    // sections in bulk has to leave footers out.
    EXPECT_THROWS(footer->SetIsCollapsed(true), NotSupportedException, "cannot collapse");
    EXPECT_TRUE(footer->ChildElementsList().isEmpty());
    // The setter takes entries with a Slot, while the getter returns the slots alone. The card
    // given here is one of t's, and the footer takes it without checking whose it is.
    footer->SetChildElementsList({{.Slot = tab->CustomModels()[2]}});
    EXPECT_EQ(footer->ChildElementsList(), Quillmark::ObjectList<ICustomElementModel>({tab->CustomModels()[2]}));
}

TEST_F(SectionModelTest, RefusesWrongScriptSectionsAndFooters) {
    // Each pair holds the props and the message expected for them. An empty title is refused like
    // a missing one, and 'Medium' with a capital gets the message of a missing style, so the style
    // names are case-sensitive.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"{ id: 's', titleStyle: 'small' }"_s, u"Property title must not be null!"_s},
        {u"{ id: 's', title: '', titleStyle: 'small' }"_s, u"Property title must not be null!"_s},
        {u"{ id: 's', title: 'S' }"_s, u"Property titleStyle must not be null!"_s},
        {u"{ id: 's', title: 'S', titleStyle: 'Medium' }"_s, u"Property titleStyle must not be null!"_s},
        {u"{ id: 's', title: 'S', titleStyle: 'large', footer: { caption: '', actionAsync: () => {} } }"_s,
         u"Footer caption cannot be null."_s},
        {u"{ id: 's', title: 'S', titleStyle: 'large', footer: { caption: 'More' } }"_s,
         u"Footer action cannot be null."_s},
    };
    for (const auto& [props, message] : cases) {
        SCOPED_TRACE(props.toStdString());
        // Each case gets a new tab, so nothing that a refused update leaves behind can affect the
        // next one.
        const auto tab = Make<TabModel>();
        EXPECT_THROWS(
            tab->Update(js.Snapshot(u"[{ type: 'section', props: %1, children: [] }]"_s.arg(props)), {}, nullptr),
            JsApiInvalidUsageException, message);
    }
    // A prop of the wrong kind is refused by its name, as the typed reads of every other prop refuse it.
    for (const char* collapsed : {"'yes'", "0", "{}"}) {
        // A string, a number and an object stand for the wrong kinds. Script truthiness does not
        // apply: 0 is refused and not read as false.
        SCOPED_TRACE(collapsed);
        const auto tab = Make<TabModel>();
        EXPECT_THROWS(tab->Update(js.Snapshot(u"[{ type: 'section', props: { id: 's', title: 'S', titleStyle: "
                                              "'small', collapsed: %1 }, children: [] }]"_s.arg(collapsed)),
                                  {}, nullptr),
                      ArgumentException, "Type mismatch of 'collapsed'");
    }
}

// Without a place of its own the grid would rank the footer first and put it at the top of the tab.
TEST_F(SectionModelTest, AFooterSpansTheFullWidthAndRanksRightAfterItsSectionsCards) {
    const auto tab = TabOf(u"[%1, %2]"_s.arg(Section("s", Cards("c", 3), Footer), Section("t", Cards("d", 1))));
    const auto footer = std::dynamic_pointer_cast<SectionFooterViewModel>(SectionViewModels::Get(tab->Sections()[1]));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Id(), "sectionFooter:s_footer");
    EXPECT_EQ(footer->Caption(), "More");
    // The footer takes the layout that the converter makes for sections, not one meant for cards,
    // and so it spans the full width.
    EXPECT_EQ(footer->LayoutData(), DataConverter::GetLayoutForSection(4));

    // The highest rank among the cards of s is enough to compare with: a footer above it comes
    // after each of them. The order to prove is cards of s, footer, section t.
    int lastCard = 0;
    for (const auto& slot : tab->Sections()[0]->ChildElementsList())
        lastCard = std::max(lastCard, slot->LayoutData().WidthSizeTypeL.SortingIndex);
    EXPECT_LT(lastCard, footer->LayoutData().WidthSizeTypeL.SortingIndex);
    EXPECT_LT(footer->LayoutData().WidthSizeTypeL.SortingIndex,
              ViewModelOf(tab->Sections()[2])->LayoutData().WidthSizeTypeL.SortingIndex);

    // Its button runs the script's action.
    js.Load("globalThis.taps = 0");
    const auto button = std::dynamic_pointer_cast<SectionFooterModel>(tab->Sections()[1])->ButtonModel();
    EXPECT_EQ(button->Source(), "Korvid.svg.icons.Plus.svg");
    // The script's function is async, so the counter is read only after its promise has settled.
    Await(button->ActionAsync()(nullptr));
    EXPECT_EQ(js.Eval("globalThis.taps"), 1);
}

// The grid completes the cards that the script leaves unplaced after its last placed one, each by its place on the
// page: so the card that the script places ranks first in a wide grid, though it comes second in the script.
TEST_F(SectionModelTest, AWideGridRanksAPlacedCardBeforeTheCardsThatItsScriptLeavesToTheGrid) {
    const QString placed = u"{ type: 'noteCard', id: 'p', layout: [[1, 1]], props: { title: 'P', text: 'Placed' } }"_s;
    const auto tab = TabOf(u"[%1]"_s.arg(Section("s", u"%1, %2, %3"_s.arg(Cards("a", 1), placed, Cards("b", 1)))));
    QList<int> ranks;
    for (const auto& slot : tab->Sections()[0]->ChildElementsList())
        ranks.append(slot->LayoutData().WidthSizeTypeM.SortingIndex);
    ASSERT_EQ(ranks.size(), 3);
    // The ranks are listed in script order: a0, p, b0. The expected order is p, a0, b0, so the two
    // unplaced cards keep their order between themselves.
    EXPECT_LT(ranks[1], ranks[0]);
    EXPECT_LT(ranks[0], ranks[2]);
}

/// A kind that has no view-model of its own.
class OtherSectionModel : public SectionModelBase {
public:
    OtherSectionModel() : SectionModelBase(std::nullopt) {}
    QString Id() const override { return u"other"_s; }
    QString SectionType() const override { return u"otherSection"_s; }
    bool IsVisible() const override { return true; }
    void Update(const IJsObject&, double) override {}
};

TEST_F(SectionModelTest, EveryKindHasItsViewModelIdAndPlace) {
    // The card outside any section gets an implicit section at index 0, ahead of s, which has no
    // cards here.
    const auto tab = TabOf(u"[%1, %2]"_s.arg(Cards("a", 1), Section("s", {})));
    const auto implicit = SectionViewModels::Get(tab->Sections()[0]);
    EXPECT_NE(std::dynamic_pointer_cast<EmptySectionViewModel>(implicit), nullptr);
    EXPECT_EQ(implicit->Id(), "EmptySectionViewModel");
    EXPECT_EQ(implicit->SortOrder(), 0);
    // Asking twice for the same model gives the same object, so a view-model is not made anew at
    // each lookup.
    EXPECT_EQ(SectionViewModels::Get(tab->Sections()[0]), implicit);
    EXPECT_THROWS(tab->Sections()[0]->SetIsCollapsed(true), NotSupportedException, "cannot collapse");
    // A kind that the lookup does not know falls back to the empty view-model and not to null.
    EXPECT_NE(std::dynamic_pointer_cast<EmptySectionViewModel>(SectionViewModels::Get(Make<OtherSectionModel>())),
              nullptr);

    const auto result = Make<SearchResultSectionModel>(u"Orders"_s, u"3 found"_s, u"orders"_s);
    // A new search category stays hidden until its visibility is set.
    EXPECT_FALSE(result->IsVisible());
    // lowest() is the most negative finite double, whereas min() would be the smallest positive
    // one. It sorts the search category ahead of the implicit section, whose order is 0.
    EXPECT_EQ(result->SortOrder(), std::numeric_limits<double>::lowest());
    const auto resultViewModel = SectionViewModels::Get(result);
    EXPECT_EQ(resultViewModel->Id(), "searchResultSection:orders");
    EXPECT_EQ(resultViewModel->LayoutData(), ResponsiveGridLayoutData::Default());
    EXPECT_EQ(std::dynamic_pointer_cast<SearchResultSectionViewModel>(resultViewModel)->Type(),
              SectionType::SearchResult);

    // Sort orders become sorting indexes to the nearest integer, halves to even.
    EXPECT_EQ(SortingIndexOf(2.5), 2);
    // With 2.5 giving 2 and 3.5 giving 4, this is not std::round, which would give 3 and 4.
    EXPECT_EQ(SortingIndexOf(3.5), 4);
    // 1e12 is far above 2147483647, the largest 32-bit integer, and must throw instead of wrapping
    // or being clamped.
    EXPECT_THROWS(SortingIndexOf(1e12), OverflowException, "Int32");
}

TEST_F(SectionModelTest, TheFactoryMakesOnlyTheSectionsThatAScriptDeclares) {
    SectionFactory factory;
    const auto props = js.Snapshot(u"({ id: 's', title: 'Pumps', titleStyle: 'large' })"_s);
    // Names match exactly, case included. Footers, search results and the implicit section have
    // models too, but a script cannot ask for them by type, and a null type is refused like an
    // unknown one.
    for (const QString& type :
         {u"section"_s, u"Section"_s, u"sectionFooter"_s, u"searchResultSection"_s, u"emptySection"_s, QString()}) {
        SCOPED_TRACE(type.toStdString());
        const bool isSection = type == u"section";
        EXPECT_EQ(factory.IsSectionTypeSupported(type), isSection);
        const auto section = factory.GetSectionModel(type, *props, 4);
        // An unsupported type yields a null model and no exception, so callers have to test the
        // result.
        ASSERT_EQ(section != nullptr, isSection);
        if (!section)
            continue;
        EXPECT_EQ(section->Id(), "s");
        EXPECT_EQ(section->SortOrder(), 4);
        EXPECT_NE(ViewModelOf(section), nullptr);
        EXPECT_EQ(factory.GetSectionViewModel(section), SectionViewModels::Get(section));
    }
    EXPECT_EQ(factory.GetSectionViewModel(nullptr), nullptr);
    // The props are checked while the model is made, with the same message that an update of a
    // whole tab gives.
    EXPECT_THROWS(factory.GetSectionModel(u"section"_s, *js.Snapshot(u"({ id: 's' })"_s), 0),
                  JsApiInvalidUsageException, u"Property title must not be null!"_s);
}

} // namespace
} // namespace Korvid
