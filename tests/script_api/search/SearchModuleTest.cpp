/*
 * Runs searches from C++ through the database and on into handlers that scripts have registered,
 * and checks the results that come back. SearchManager finds the matching records,
 * CustomizingSearchService passes the hits of types with a handler to the scripts, and the results
 * reach the caller through a callback. The fixture's Search helper turns them into lines of text,
 * and the script array `calls` notes what the handlers saw. Each test registers its own handlers
 * first, as without one for the searched types the callback is not called.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/Json.h"
#include "script_api/search/CustomizingSearchService.h"
#include "script_api/search_manager/ISearchTelemetry.h"
#include "script_api/search_manager/SearchManager.h"
#include "support/core/ExpectThrows.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"
#include "support/telemetry/LapRecordingWatch.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Notes the laps of each watch, and when the watch is done.
class RecordingTelemetry final : public ISearchTelemetry {
public:
    std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) override {
        return std::make_unique<LapRecordingWatch>(Laps, eventName);
    }

    // Shared by the watches that GetWatch hands out, so the laps of successive searches line up in
    // one list.
    QStringList Laps;
};

/// The scripts' handlers over a real database: a customer, a part and a piece of equipment all mention "pump".
class SearchModuleTest : public testing::Test {
protected:
    SearchModuleTest() {
        data.Insert({
            SampleRecord("Customer", "c1", {{"Name", "Pump House"}}),
            SampleRecord("Part", "p1", {{"Name", "Pump seal"}}),
            SampleRecord("Part", "p2", {{"Name", "Pump valve"}}),
            SampleRecord("Equipment", "e1", {{"Name", "Pump station"}}),
        });
        data.Js.Register(search);
        // `calls` and `search` are declared once here, and the scripts that tests load later use
        // them by name.
        data.Js.Load("var calls = []; const search = require('search/v1');");
    }

    /// Each result as "type:uid category relevance", or "error".
    std::optional<QStringList> Search(const QString& text, std::optional<QStringList> restriction = std::nullopt) {
        // Stays empty unless the callback runs. Tests can thus tell nullopt, where nothing was
        // delivered, from an empty list, where the search ran and found no results.
        std::optional<QStringList> lines;
        Await(manager.SearchAsync({.Term = text, .Options = {restriction}}, [&](std::vector<SearchResult> results) {
            lines.emplace();
            for (const SearchResult& result : results)
                lines->append(result.HasError ? u"error"_s
                                              : Format("{}:{} {} {}", result.BusinessObjectType,
                                                       result.BusinessObjectUid, result.Category, result.Relevance));
        }));
        return lines;
    }

    // Declared first because the service and the manager below are built from its engine and its
    // data.
    TestData data;
    const std::shared_ptr<CustomizingSearchService> search =
        std::make_shared<CustomizingSearchService>(data.Js.Engine());
    const std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
    SearchManager manager{data.Manager(), data.Manager(), search, telemetry};
};

TEST_F(SearchModuleTest, ARestrictedSearchRunsOnlyTheHandlersOfTheTypesThatItNames) {
    // The relevance is the number of hits within the record, so the expected "1" says that the
    // term was found once. The optional chaining on `context` lets the same handler serve searches
    // without a context, which then note "undefined".
    data.Js.Load(R"(
        const handler = category => (context, hit, term) => {
            calls.push(`${category} ${hit.businessObjectType} ${hit.businessObjectUid} ${term} ${context?.page}`);
            return [{category, relevance: hit.hits.length, elementCreator: () => ({})}];
        };
        search.registerSearch('Customer', handler('customers'));
        search.registerSearch('Part', handler('parts'));
    )");
    LogCapture log(LogLevel::Info);

    // Equipment is named but has no handler, so e1 gives no line. The customer matches and has a
    // handler, but is not named.
    EXPECT_EQ(Search("pump", QStringList{"Part", "Equipment"}), (QStringList{"Part:p1 parts 1", "Part:p2 parts 1"}));
    // The context travels to the handler as it is; the hits carry lower-case keys.
    Await(manager.SearchAsync({.Term = "valve", .Context = ValueMap{{"page", "start"}}}, [](auto) {}));
    EXPECT_EQ(data.Js.Eval("calls"), Value(ValueList{"parts Part p1 pump undefined", "parts Part p2 pump undefined",
                                                     "parts Part p2 valve start"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Search for 'pump' on BOs: Part, Equipment started...")) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Search for 'valve' on BOs: All started...")) << log.Text();

    EXPECT_EQ(telemetry->Laps, (QStringList{"Search", "DB Search", "BO Query & Customizing", "done", "Search",
                                            "DB Search", "BO Query & Customizing", "done"}));

    // None of the named types has a handler here, so the callback is not called at all, although
    // e1 would match.
    EXPECT_EQ(Search("pump", QStringList{"Equipment"}), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Search for 'pump' on BOs: Equipment yield no results: no handler "
                                             "registered"));
}

TEST_F(SearchModuleTest, EachHandlerResultPointsAtItsCreatorAndAFailedHitGivesOneErrorEntry) {
    data.Js.Load(R"(
        search.registerSearch('Part', (context, hit) => {
            if (hit.businessObjectUid === 'p1')
                throw new Error('no seals today');
            return [{category: 'a', relevance: 2, elementCreator: () => 'first'},
                    {category: 'b', relevance: 0.5, elementCreator: () => 'second'}];
        });
        search.registerSearch('Part', () => { throw new Error('the second handler of a type is ignored'); });
        search.registerSearch('Customer', () => [{category: 'c', relevance: 1, elementCreator: () => 'third'}]);
    )");
    // Types come in the order of their registration, and the second handler for Part adds neither
    // a second name nor a replacement.
    EXPECT_EQ(search->GetSupportedBusinessObjectNames(), (QStringList{"Part", "Customer"}));

    std::vector<SearchResult> results;
    Await(manager.SearchAsync({.Term = "pump"}, [&](auto found) { results = std::move(found); }));
    QStringList creators;
    for (const SearchResult& result : results) {
        // All results share one script array of creators, and each carries only its index into it.
        // A failed hit keeps its place there with null, so the indexes after it stay right: c1 has
        // 0, the failing p1 has 1, and the two results of p2 have 2 and 3.
        EXPECT_EQ(result.ElementCreatorArray, results.front().ElementCreatorArray);
        const Value creator =
            Await(result.ElementCreatorArray->GetPropertyAsync(QString::number(result.ElementCreatorsIndex)));
        creators.append(creator.IsNull() ? u"null"_s : Await(AsJsObject(creator)->CallAsyncThisAsync()).ToString());
    }
    // Customer before Part: the hits come by type name.
    EXPECT_EQ(creators, (QStringList{"third", "null", "first", "second"}));
    EXPECT_TRUE(results[1].HasError);
    EXPECT_EQ(results[2].Category, "a");
    EXPECT_EQ(results[3].Relevance, 0.5);
    EXPECT_EQ(results[3].ElementCreatorsIndex, 3);
}

TEST_F(SearchModuleTest, AResultOfAnotherFormIsTheHandlersMistakeNamedInTheLog) {
    // The object is indexed by the hit's uid, so one handler returns a different malformed result
    // for p1 and for p2.
    data.Js.Load(R"(
        search.registerSearch('Part', (context, hit) => [({
            p1: {category: 5, relevance: 1},
            p2: {category: 'parts', relevance: 'high'},
        })[hit.businessObjectUid]]);
        search.registerSearch('Customer', () => [null]);
        search.registerSearch('Equipment', () => [{category: 'sites', relevance: NaN}]);
    )");
    const LogCapture log(LogLevel::Warn);
    // Each of the four records gives one error entry; a bad result of one hit does not stop the
    // others.
    EXPECT_EQ(Search("pump"), (QStringList{"error", "error", "error", "error"}));
    for (const char* line : {"The search handler of Part failed for p1: TypeError: The category of a result must be a "
                             "text; it is 5.",
                             "The search handler of Part failed for p2: TypeError: The relevance of a result must be a "
                             "finite number; it is a text.",
                             "The search handler of Customer failed for c1: TypeError: A result must be an object { "
                             "category, relevance, elementCreator }; it is null.",
                             "The search handler of Equipment failed for e1: TypeError: The relevance of a result must "
                             "be a finite number; it is NaN."})
        EXPECT_TRUE(log.Contains(LogLevel::Warn, QString::fromUtf8(line))) << line << "\n" << log.Text().toStdString();
}

TEST_F(SearchModuleTest, ACategoryCutInsideAnEmojiStillGivesItsResult) {
    // "Seals " takes 6 UTF-16 units and the emoji 2, so slice(0, 7) keeps only the first half of
    // the surrogate pair. That half cannot be encoded by itself and arrives as U+FFFD. The doubled
    // backslash leaves the escape for the script to read.
    data.Js.Load("search.registerSearch('Part', () => [{category: 'Seals \\u{1F527}'.slice(0, 7), relevance: 1}]);");
    EXPECT_EQ(Search("seal"), QStringList{u"Part:p1 Seals \uFFFD 1"_s});
}

TEST_F(SearchModuleTest, WithoutHandlersOrHitsNothingIsAskedOfTheScripts) {
    EXPECT_EQ(Search("pump"), std::nullopt);

    data.Js.Load("search.registerSearch('Part', () => { calls.push('ran'); return []; });");
    // With a handler present but no hits the callback does run, with an empty list, and the
    // handler is not called.
    EXPECT_EQ(Search("nothing-like-it"), QStringList());
    EXPECT_EQ(Search("pump"), QStringList());
    // Two entries, for p1 and p2 of the "pump" search; the search without hits added none.
    EXPECT_EQ(data.Js.Eval("calls"), Value(ValueList{"ran", "ran"}));

    // A uid that is not in the database is left out of the answer instead of failing the call.
    EXPECT_EQ(Await(manager.GetBusinessObjectAsync("Part", {"p2", "gone"})).size(), 1);

    Await(search->ResetAsync());
    // The reset dropped the handler, so the search is back to not calling its callback.
    EXPECT_EQ(Search("pump"), std::nullopt);
    EXPECT_TRUE(Await(search->ProcessSearchResultsAsync({}, {{"Part", {{"Part", "p1"}}}}, "pump", {})).empty());
}

TEST_F(SearchModuleTest, ACancelledSearchEndsBeforeTheDatabaseAndUnreadableAnswersFail) {
    data.Js.Load("search.registerSearch('Part', () => { calls.push('ran'); return []; });");
    const CancellationSource cancelled;
    // Cancelled before the search begins, so the outcome does not depend on timing.
    cancelled.Cancel();
    bool called = false;
    EXPECT_THROW(Await(manager.SearchAsync(
                     {.Term = "pump"}, [&](auto) { called = true; }, cancelled.Token())),
                 OperationCanceledException);
    EXPECT_FALSE(called);
    // The watch was started and ended, but the lap "DB Search" is missing: the search stopped
    // before it asked the database.
    EXPECT_EQ(telemetry->Laps, (QStringList{"Search", "done"}));
    EXPECT_EQ(data.Js.Eval("calls"), Value(ValueList{}));

    EXPECT_EQ(data.Js.ErrorOf("search.registerSearch('Order', 'not a function')"),
              "The search handler of Order is not a function.");

    // A broken builder fails the search instead of passing for one without results.
    const auto answer = [&](const QString& transfer) {
        // Puts a builder of the test's own in place of the module's, one that returns `transfer`
        // unchanged. The braces are Format's placeholder, and the parentheses around them make the
        // arrow function return the expression.
        search->RegisterCallback(data.Js.Live(Format("() => ({})", transfer)));
    };
    // The answers fail at different stages, each with its own exception: valid JSON that is not a
    // list, text that is not JSON, and a value that is not an object at all.
    answer(R"(({searchResultsStringified: '{"not": "a list"}', elementCreators: []}))");
    EXPECT_THROWS(Search("pump"), FormatException, "not a JSON array");
    answer("({searchResultsStringified: '[{', elementCreators: []})");
    EXPECT_THROW(Search("pump"), JsonException);
    answer("'no object'");
    EXPECT_THROWS(Search("pump"), JsApiInvalidUsageException, "did not return an object");
    answer("({searchResultsStringified: '', elementCreators: [() => 1]})");
    EXPECT_EQ(Search("pump"), QStringList());
}

} // namespace
} // namespace Korvid
