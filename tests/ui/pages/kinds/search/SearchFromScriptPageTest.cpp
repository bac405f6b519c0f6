/*
 * Follows a search from a script-defined page to its results: the click on the search box, the
 * recorded navigation, the search page made from it, typing, tabs and a second search. Scripts
 * define both the start page and the search handlers, and the fixture loads the handlers before
 * the page opens. The recorded navigation opens no page itself, so the test hands its target to
 * SearchPageProvider and shows the resulting view model. Time moves by hand through the timers,
 * while WaitUntil covers work that finishes on its own.
 */
#include "foundation/utilities/BoxingExtension.h"
#include "navigation/views/INavigationView.h"
#include "script_api/search/CustomizingSearchService.h"
#include "script_api/search_manager/SearchManager.h"
#include "support/core/ManualTimers.h"
#include "support/database/SampleModel.h"
#include "support/ui/WindowForm.h"
#include "ui/elements/search_input/NavigationUriSearchPage.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/search/SearchPageProvider.h"
#include "ui/pages/kinds/search/SearchPageViewModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {
namespace {

using namespace std::chrono_literals;

/// A page whose one card is the search box for parts and customers.
constexpr auto StartPage = R"(() => ({ type: 'detailsPage',
    props: { id: 'start', header: { type: 'simple', title: 'Today' } },
    children: [{ type: 'tab', props: { id: 'main', caption: 'Main' }, children: [
        { type: 'searchInputElement', id: 'search', props: {
            boxHint: 'Search parts and customers', pageHint: 'Type at least three letters',
            pageNothingFoundHint: 'Nothing found',
            categories: [{ id: 'parts', caption: 'Parts ({0})', summaryText: '{0} parts' },
                         { id: 'customers', caption: 'Customers [{0}]', summaryText: '{0} customers' }] } }] }] }))";

/// Each hit of a part is a search result card, each customer a contact.
constexpr auto Handlers = R"(
    const search = require('search/v1');
    search.registerSearch('Part', () => [{ category: 'parts', relevance: 1, elementCreator: part => ({
        type: 'searchResultElement', props: { id: part.Name, heading: part.Name, description: 'Spare part',
            quantity: '12', unit: 'pcs', details: [{ id: 'stock', caption: 'Stock', value: 'Hall 3' }] } }) }]);
    search.registerSearch('Customer', () => [{ category: 'customers', relevance: 1, elementCreator: customer => ({
        type: 'searchContactElement', props: { id: customer.Name, avatar: customer.Name, caption: customer.Name,
            description: 'Customer' } }) }]);
)";

class SearchFromScriptPageTest : public PageKindsTest, public testing::WithParamInterface<WindowForm> {
protected:
    // The service is registered before the script loads, because the script calls registerSearch
    // while it runs. Of the four records, three contain "Pum" and Gasket does not, so a search for
    // "pum" finds two parts and one customer.
    SearchFromScriptPageTest() : PageKindsTest(GetParam().Window) {
        data.Insert({SampleRecord("Customer", "c1", {{"Name", "Pump House"}}),
                     SampleRecord("Part", "p1", {{"Name", "Pump seal"}}),
                     SampleRecord("Part", "p2", {{"Name", "Pump valve <b>DN 50</b>"}}),
                     SampleRecord("Part", "p3", {{"Name", "Gasket"}})});
        data.Js.Register(search);
        data.Js.Load(QString::fromUtf8(Handlers));
    }

    ManualTimers timers;
    const std::shared_ptr<CustomizingSearchService> search =
        std::make_shared<CustomizingSearchService>(data.Js.Engine());
    std::shared_ptr<CustomPage> start;
    std::shared_ptr<INavigationView> searchPage;
};

TEST_P(SearchFromScriptPageTest, TheSearchBoxOpensTheSearchPageWhoseResultsAreCardsWithTheirMatchesEmphasised) {
    const auto host = OpenPage(QString::fromUtf8(StartPage));
    start = Make<CustomPage>(Make<CustomPageViewModel>(host));
    window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, start);
    start->NotifyGetVisible();
    EXPECT_EQ(window.Property("search", u"caption"_s).toString(), "Search parts and customers");
    SaveInBothThemes(u"search-box-"_s + GetParam().Name);
    window.Click("search");
    ASSERT_EQ(navigation->Navigations.size(), 1);
    ASSERT_EQ(navigation->Navigations[0].Action(), NavigationPageType::SearchPage);
    // The click passes no term along, so the search page opens with its hint.
    EXPECT_EQ(NavigationUriSearchPage::GetModelAndSearchTerm(navigation->Navigations[0]).SearchTerm, std::nullopt);

    // What the navigation then shows.
    searchPage = Await(
        SearchPageProvider(std::make_shared<SearchManager>(data.Manager(), data.Manager(), search, nullptr), nullptr)
            .GetViewAsync(navigation->Navigations[0]));
    const auto viewModel = std::dynamic_pointer_cast<SearchPageViewModel>(searchPage->GetView());
    searchPage->NotifyGetVisible();
    window.ShowPage(u"Tambrel.Pages"_s, u"SearchPageView"_s, viewModel);
    EXPECT_EQ(window.TextOf("description"), "Type at least three letters");
    // The count takes the place of the placeholder together with its brackets: 'Parts ({0})' and
    // 'Customers [{0}]' both end in the boxed number.
    EXPECT_EQ(window.TextOf("tab:parts"), u"Parts "_s + ToBoxing(0));

    window.Click("searchInput");
    // The keys come 200 ms apart, so each one restarts the wait. The loop already leaves 200 ms
    // after the last key; 499 more make 699, and the final 1 makes 700. Counted from the first
    // key, 1099 ms have passed by the check that nothing runs yet.
    for (const QString& key : {u"p"_s, u"u"_s, u"m"_s}) {
        window.Type(key);
        timers.Advance(200ms);
    }
    // The search starts 700 ms after the last key.
    timers.Advance(499ms);
    EXPECT_FALSE(viewModel->IsActivityIndicatorVisible());
    timers.Advance(1ms);
    WaitUntil([&] { return !viewModel->IsActivityIndicatorVisible(); });
    // The indicator is hidden before a search starts as well as after it, so the two headings are
    // what shows that results have arrived.
    WaitUntil([&] {
        window.Settle();
        return window.FindAll(u"heading"_s).size() == 2;
    });
    EXPECT_EQ(window.TextOf("summaryText"), ToBoxing(2) + u" parts"_s);
    // Each tab counts its results as its section header does.
    EXPECT_EQ(window.TextOf("tab:parts"), u"Parts "_s + ToBoxing(2));
    EXPECT_EQ(window.TextOf("tab:customers"), u"Customers "_s + ToBoxing(1));
    QStringList headings;
    for (QQuickItem* heading : window.FindAll(u"heading"_s)) {
        headings.append(heading->property("text").toString());
        EXPECT_EQ(heading->property("searchText").toString(), "pum");
    }
    // Both parts have relevance 1, so the check does not depend on their order.
    headings.sort();
    // Record data stays text.
    EXPECT_EQ(headings, QStringList({"Pump seal", "Pump valve <b>DN 50</b>"}));
    // U+FEFF, an invisible zero width no-break space, stands between the space and the unit.
    EXPECT_EQ(window.TextOf(window.FindAll(u"quantity"_s).at(0)), u"12 \uFEFFpcs"_s);
    // Results stand on the page's white with a line between them, not in cards.
    EXPECT_EQ(window.FindAll(u"elementWithLineContainer"_s).size(), 2);
    EXPECT_FALSE(window.IsShown("card"));
    SaveInBothThemes(u"search-from-script-"_s + GetParam().Name);

    // Tabs follow the order of the categories in the start page, so 1 is the customers.
    viewModel->SetSelectedTabIndex(1);
    WaitUntil([&] {
        window.Settle();
        return window.IsShown(u"searchContactElement:Pump House"_s);
    });
    // The strip's line glides under the tab that is now selected.
    WaitUntil([&] {
        window.Settle();
        QQuickItem* const tab = window.Find(u"tab:customers"_s);
        return std::abs(window.BoundsOf("Selector").center().x() - window.BoundsOf(tab).center().x()) < 1;
    });
    EXPECT_EQ(window.TextOf("summaryText"), ToBoxing(1) + u" customers"_s);
    SaveInBothThemes(u"search-contacts-"_s + GetParam().Name);

    viewModel->SetSelectedTabIndex(0);
    // A card that the next search reuses emphasises that search's term.
    QQuickItem* const firstCard = window.FindAll(u"heading"_s).at(0);
    // Setting the text directly takes the same 700 ms wait as typing. Only p2 contains "valve", so
    // one heading remains, and it must be the very item taken above, not an equal one.
    viewModel->SetSearchText(u"valve"_s);
    timers.Advance(700ms);
    WaitUntil([&] {
        window.Settle();
        return window.FindAll(u"heading"_s).size() == 1 && window.TextOf("heading") == "Pump valve <b>DN 50</b>";
    });
    EXPECT_EQ(window.TextOf("tab:parts"), u"Parts "_s + ToBoxing(1));
    EXPECT_EQ(window.TextOf("tab:customers"), u"Customers "_s + ToBoxing(0));
    EXPECT_EQ(window.Find(u"heading"_s), firstCard);
    EXPECT_EQ(window.Property("heading", u"searchText"_s).toString(), "valve");

    // Hiding is awaited so that the page has finished before the fixture is torn down.
    Await(searchPage->NotifyGetHiddenAsync(true));
}

// The form's name ends each name passed to SaveInBothThemes, such as search-box-desktop, so the
// forms need different names.
INSTANTIATE_TEST_SUITE_P(, SearchFromScriptPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 720}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
