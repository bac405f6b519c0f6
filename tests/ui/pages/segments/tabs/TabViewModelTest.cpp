/*
 * Checks which entries a tab offers to its list and how many, from the first load through growth,
 * collapse and unloading, and also the HTML tab and the selection of cards. Elements follows from
 * the tab's content, the number of columns and the budget in VisibleCount, so the tests change one
 * of these and read it again. MaxElementCountToRender limits how far the budget grows. One column
 * cuts the entries exactly at the budget, while a grid takes whole sections, which is why many
 * expectations come in pairs.
 */
#include "framework/observables/Observable.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "support/logging/LogCapture.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/pages/segments/sections/SearchResultSectionModel.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"

#include <limits>
#include <stdexcept>

namespace Korvid {
namespace {

using TabViewModelTest = SegmentsTest;

std::shared_ptr<TabViewModel> ViewModelOf(const std::shared_ptr<TabModel>& tab) {
    return std::dynamic_pointer_cast<TabViewModel>(TabViewModel::Create(tab));
}

TEST_F(TabViewModelTest, ABudgetBeginsASectionOnlyWhileAUnitIsLeftAndAlwaysFinishesIt) {
    struct Case {
        QList<int> Cards; // of each section
        int Budget;
        QStringList Expected;
    };
    // A section costs one unit and one more for each card. With {5, 2} and 7, A uses 6, the unit
    // left lets B begin, and B is finished: nine entries. With {0, 1, 0} and 2, A uses 1, B
    // overdraws the last unit and C is not begun.
    const std::vector<Case> cases = {
        {{5, 2}, 3, {"A", "A0", "A1", "A2", "A3", "A4"}},
        {{5, 2}, 1, {"A", "A0", "A1", "A2", "A3", "A4"}},
        {{5, 2}, 7, {"A", "A0", "A1", "A2", "A3", "A4", "B", "B0", "B1"}},
        {{5, 2}, 0, {}},
        {{5, 2}, -1, {}},
        {{0, 1, 0}, 2, {"A", "B", "B0"}},
    };
    for (const Case& test : cases) {
        QList<SectionEntries> sections;
        for (qsizetype index = 0; index < test.Cards.size(); ++index) {
            // Sections are called A, B, C by index and cards add their position, so the ids taken
            // spell out the order. The name is also passed as the section's id.
            const QString name(QChar(char16_t(u'A' + index)));
            SectionEntries section{Make<SearchResultSectionModel>(name, QString(), name), {}};
            for (int card = 0; card < test.Cards[index]; ++card)
                section.Slots.append(std::make_shared<VirtualCustomElementModel>(name + QString::number(card)));
            sections.append(section);
        }
        QStringList taken;
        // An entry is a variant of a section or a slot. The generic lambda reads Id from either
        // kind, so both land in one list in the order taken.
        for (const auto& entry : TabViewModel::TakeCountButCompleteSection(sections, test.Budget))
            taken.append(std::visit([](const auto& object) { return object->Id(); }, entry));
        EXPECT_EQ(taken, test.Expected) << "budget " << test.Budget;
    }
}

TEST_F(TabViewModelTest, OneColumnShowsTheBudgetInScriptOrderAndAGridWholeSections) {
    const auto tab = TabOf(u"[%1, %2, %3]"_s.arg(
        Cards("a", 1), Section("s", Cards("c", 2), "footer: { caption: 'More', actionAsync: async () => {} }"),
        Section("t", Cards("d", 6))));
    const auto viewModel = ViewModelOf(tab);
    // Nothing has been loaded or reset yet, so the budget is zero and there are no entries.
    EXPECT_TRUE(viewModel->Elements().isEmpty());
    EXPECT_EQ(viewModel->Id(), "tabContent:");

    viewModel->ResetToInitial(4);
    EXPECT_EQ(IdsOf(viewModel->Elements()), QStringList({"noteCard:a0", "section:s", "noteCard:c0", "noteCard:c1"}));
    // Two more units add the footer and the header of t but none of its cards: one column may stop
    // in the middle of a section. The implicit section takes no unit here.
    viewModel->ResetToInitial(6);
    EXPECT_EQ(IdsOf(viewModel->Elements()).mid(4), QStringList({"sectionFooter:s_footer", "section:t"}));
    // Everything but the implicit section counts; cards of every section count.
    EXPECT_EQ(viewModel->MaxElementCountToRender(), 12);
    EXPECT_EQ(viewModel->MaxElementCount(), 13);

    // A placeholder comes before everything, and counts.
    const auto placeholder = Make<NoteCardModel>();
    tab->SetPlaceholderModel(placeholder);
    // The placeholder is a note card, but it is listed under an id of its own kind.
    EXPECT_EQ(IdsOf(viewModel->Elements()).first(), "virtualElement:placeholder");
    EXPECT_EQ(viewModel->MaxElementCount(), 14);
    // It has to go again before the grid checks, where it would come first and change the ids.
    tab->SetPlaceholderModel(nullptr);

    // In a grid the implicit section costs a unit, and a section that begins is complete; the footer is a section.
    viewModel->SetNumberOfColumns(2);
    // The implicit section and a0 use up 2 units, so s does not begin. With 3, the unit left opens
    // s and brings both its cards. With 6, s has used 3 of the remaining 4 and the last one takes
    // the footer. With 7, one more unit opens t with its six cards, which makes twelve entries, as
    // the implicit section is not one of them.
    viewModel->ResetToInitial(2);
    EXPECT_EQ(IdsOf(viewModel->Elements()), QStringList({"noteCard:a0"}));
    viewModel->ResetToInitial(3);
    EXPECT_EQ(IdsOf(viewModel->Elements()), QStringList({"noteCard:a0", "section:s", "noteCard:c0", "noteCard:c1"}));
    viewModel->ResetToInitial(6);
    EXPECT_EQ(IdsOf(viewModel->Elements()).mid(4), QStringList({"sectionFooter:s_footer"}));
    viewModel->ResetToInitial(7);
    EXPECT_EQ(IdsOf(viewModel->Elements()).mid(4, 3),
              QStringList({"sectionFooter:s_footer", "section:t", "noteCard:d0"}));
    EXPECT_EQ(viewModel->Elements().size(), 12);
}

// The order of the rows is kept apart from the budget's cut; both must follow every change once the list is shown.
TEST_F(TabViewModelTest, TheShownEntriesFollowANewCardAndACollapseInOneColumnAndInAGrid) {
    const auto tab = TabOf(u"[%1]"_s.arg(Section("s", Cards("c", 4))));
    const auto viewModel = ViewModelOf(tab);
    const QStringList section = {"section:s"};
    for (const int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        // The pass before left a fifth card in the section, so each pass goes back to the same
        // four cards first.
        Update(*tab, u"[%1]"_s.arg(Section("s", Cards("c", 4))));
        viewModel->SetNumberOfColumns(columns);
        viewModel->ResetToInitial(4);
        const QStringList all = {"noteCard:c0", "noteCard:c1", "noteCard:c2", "noteCard:c3"};
        // The header takes one of the four units, so one column has room for three cards, while
        // the grid completes the section with all four.
        EXPECT_EQ(IdsOf(viewModel->Elements()), section + (columns == 1 ? all.first(3) : all));

        Update(*tab, u"[%1]"_s.arg(Section("s", Cards("n", 1) + u", "_s + Cards("c", 4))));
        // The new card comes first. In one column it pushes c2 out, because the budget is still
        // four; in the grid the section simply grows to five cards.
        EXPECT_EQ(IdsOf(viewModel->Elements()),
                  section + QStringList{"noteCard:n0"} + (columns == 1 ? all.first(2) : all));

        // The change is made on the model and no reset follows, so the view-model has to notice it
        // by itself.
        tab->Sections()[0]->SetIsCollapsed(true);
        EXPECT_EQ(IdsOf(viewModel->Elements()), section);
        tab->Sections()[0]->SetIsCollapsed(false);
        EXPECT_EQ(IdsOf(viewModel->Elements()).size(), columns == 1 ? 4 : 6);
    }
}

TEST_F(TabViewModelTest, TheBudgetGrowsInStepsAndNeverBelowTheFirstOne) {
    const auto tab = TabOf(u"[%1]"_s.arg(Cards("a", 12)));
    const auto viewModel = ViewModelOf(tab);
    viewModel->GetMoreElements();
    EXPECT_EQ(viewModel->VisibleCount(), 0) << "a tab that is not loaded does not grow";

    viewModel->LoadView();
    EXPECT_EQ(viewModel->VisibleCount(), 10);
    EXPECT_EQ(viewModel->Elements().size(), 10);
    viewModel->GetMoreElements();
    // Without an argument the budget grows by one.
    EXPECT_EQ(viewModel->VisibleCount(), 11);
    // 11 and 5 would make 16, but the tab has twelve cards.
    viewModel->GetMoreElements(5);
    EXPECT_EQ(viewModel->VisibleCount(), 12) << "no more than the tab can show";
    // Loading again keeps the budget that has been reached and does not fall back to 10.
    viewModel->LoadView();
    EXPECT_EQ(viewModel->VisibleCount(), 12);

    Update(*tab, u"[%1]"_s.arg(Cards("a", 5)));
    // The first budget of 10 is a floor that beats both the 7 asked for and the five cards that
    // are there.
    viewModel->SetVisibleCount(7);
    EXPECT_EQ(viewModel->VisibleCount(), 10);
    viewModel->UnloadView();
    EXPECT_FALSE(viewModel->IsLoaded());
    EXPECT_TRUE(viewModel->Elements().isEmpty());
}

// Collapsed cards and the implicit section count towards what the tab could show but never become entries, so a
// wait for a number of entries would never end, and would keep the loading lock for good.
TEST_F(TabViewModelTest, LoadingMoreEndsOnceTheNewBudgetIsAppliedAlsoWhereCollapsedCardsCount) {
    const auto tab = TabOf(u"[%1, %2]"_s.arg(Cards("a", 1), Section("s", Cards("c", 20), "collapsed: true")));
    const auto viewModel = ViewModelOf(tab);

    const Task<> unloaded = viewModel->GetMoreElementsAndWaitTillIsLoadedAsync(5);
    // On a tab that is not loaded the call completes at once and sets the first budget of 10; the
    // 5 asked for is not added.
    ASSERT_TRUE(unloaded.IsCompleted());
    EXPECT_EQ(viewModel->VisibleCount(), 10);
    EXPECT_EQ(IdsOf(viewModel->Elements()), QStringList({"noteCard:a0", "section:s"}));
    // The cap is a0, the header of s and its twenty cards, although only two entries are shown.
    EXPECT_EQ(viewModel->MaxElementCountToRender(), 22);

    // Two steps take the budget from 10 over 15 to 20, below the cap of 22. The second step also
    // proves that the first one gave the loading lock back.
    for (int step = 0; step < 2; ++step) {
        const Task<> more = viewModel->GetMoreElementsAndWaitTillIsLoadedAsync(5);
        // The timeout turns a wait that never ends into a failed test.
        Await(Quillmark::WithTimeout(more, std::chrono::seconds(5)));
    }
    EXPECT_EQ(viewModel->VisibleCount(), 20);
}

/// A card that cannot say whether it shows, the first `failures` times it is asked.
class FailingSlot final : public VirtualCustomElementModel {
public:
    FailingSlot(int failures) : VirtualCustomElementModel(u"failing"_s), failures_(failures) {}
    bool ShouldRender() const override {
        // With failures at 2, the first two calls throw and the third returns true. The counter
        // goes on falling below zero, which does no harm to the comparison.
        if (failures_-- > 0)
            throw std::runtime_error("not yet");
        return true;
    }

private:
    // Mutable because ShouldRender is const, yet each call uses up one failure.
    mutable int failures_;
};

TEST_F(TabViewModelTest, ACountThatKeepsFailingLiftsTheCapAndIsLoggedOnce) {
    const auto tab = Make<TabModel>();
    // One failure fewer than MaxEvaluations leaves a last attempt that succeeds; as many failures
    // as attempts leave none.
    for (const int failures : {TabViewModel::MaxEvaluations - 1, TabViewModel::MaxEvaluations}) {
        LogCapture log(LogLevel::Debug);
        tab->SetCustomModels({std::make_shared<FailingSlot>(failures)});
        // Made directly, because Create returns the same view-model for the same tab and each pass
        // needs one that has not counted yet.
        const auto viewModel = Make<TabViewModel>(tab);
        const bool counted = failures < TabViewModel::MaxEvaluations;
        EXPECT_EQ(viewModel->MaxElementCountToRender(), counted ? 1 : std::numeric_limits<int>::max()) << failures;
        // Without a cap the budget is what the list asks for.
        viewModel->ResetToInitial(50);
        // With a cap of 1 the request for 50 ends at the first budget of 10.
        EXPECT_EQ(viewModel->VisibleCount(), counted ? 10 : 50) << failures;
        const auto errors = log.Messages(LogLevel::Error);
        EXPECT_EQ(errors.filter(u"continuously threw exceptions"_s).size(), counted ? 0 : 1) << log.Text();
    }
}

TEST_F(TabViewModelTest, EachTabHasOneViewModelAndAnHtmlTabItsOwn) {
    const auto tab = TabOf(u"[%1]"_s.arg(Cards("a", 1)));
    EXPECT_EQ(TabViewModel::Create(tab), TabViewModel::Create(tab));

    class Report : public IHtmlSourceProvider {
    public:
        QString WebSource() const override { return html.Get(); }
        // The two methods write different texts, so the checks below can tell which one the
        // view-model has called.
        void GenerateReport() override { html.Set(u"<p>report</p>"_s); }
        void UpdateReport() override { html.Set(u"<p>signed</p>"_s); }
        Quillmark::Observable<QString> html;
    };
    const auto report = std::make_shared<Report>();
    const auto htmlTab = Make<HtmlTabModel>(report);
    const auto html = std::dynamic_pointer_cast<HtmlTabViewModel>(TabViewModel::Create(htmlTab));
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->TabActions(), nullptr);
    html->GenerateReport();
    EXPECT_EQ(html->WebSource(), "<p>report</p>");
    html->UpdateReport();
    EXPECT_EQ(html->WebSource(), "<p>signed</p>");

    // Its budget is the whole document or nothing, and never more than it has.
    EXPECT_EQ(html->VisibleCount(), 0);
    htmlTab->SetCustomModels({std::make_shared<VirtualCustomElementModel>(u"only"_s)});
    html->LoadView();
    EXPECT_EQ(html->VisibleCount(), 1);
    EXPECT_TRUE(html->GetMoreElementsAndWaitTillIsLoadedAsync().IsCompleted());
    // A reset takes the document away whatever count is asked for; LoadView is what brought it in.
    html->ResetToInitial(5);
    EXPECT_EQ(html->VisibleCount(), 0);
}

TEST_F(TabViewModelTest, TheCardsThatLeadToTheOpenPageAreSelected) {
    const auto tab = TabOf(u"[%1]"_s.arg(Cards("a", 3)));
    const auto slots = tab->CustomModels();
    // Builds a new uri at each call, so a card matches the open page by the contents of its uri,
    // here the page name and the order id.
    const auto target = [](const QString& id) {
        NavigationUriBuilder builder(NavigationPageType::Page);
        NavigationUriCustomizingPage::SetPageName(builder, u"order"_s);
        return NavigationUriCustomizingPage::SetProps(builder, {{u"orderId"_s, id}}).Create();
    };
    const auto lead = [&](int index, const QString& id) {
        std::dynamic_pointer_cast<CustomElementModel>(slots[index])->Model()->SetActionUri(target(id));
    };
    lead(0, u"1"_s);
    lead(1, u"2"_s);
    lead(2, u"1"_s);
    tab->UpdateElementSelection(target(u"1"_s));
    EXPECT_EQ(QList<bool>({slots[0]->IsSelected(), slots[1]->IsSelected(), slots[2]->IsSelected()}),
              QList<bool>({true, false, true}));
    // No card leads to order 3, so the update must also clear what the one before had selected.
    tab->UpdateElementSelection(target(u"3"_s));
    EXPECT_EQ(QList<bool>({slots[0]->IsSelected(), slots[1]->IsSelected(), slots[2]->IsSelected()}),
              QList<bool>({false, false, false}));
}

class TabViewModelOnAPhoneTest : public SegmentsTest {
protected:
    TabViewModelOnAPhoneTest() : SegmentsTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(TabViewModelOnAPhoneTest, StartsWithEightEntries) {
    const auto viewModel = ViewModelOf(TabOf(u"[%1]"_s.arg(Cards("a", 30))));
    viewModel->ResetToInitial();
    // A phone starts with 8 entries where the other tests start with 10. A count given to the
    // reset replaces that start, as the 20 below shows.
    EXPECT_EQ(viewModel->VisibleCount(), 8);
    viewModel->ResetToInitial(20);
    EXPECT_EQ(viewModel->VisibleCount(), 20);
}

} // namespace
} // namespace Korvid
