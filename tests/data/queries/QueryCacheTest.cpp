/*
 * Tests which query results are kept and handed out again, judged by object identity and not by
 * content. The fixture's script remembers each object it has been given, and Known names those
 * that a query returns once more, so an empty answer means that the objects were built anew.
 * Objects asked for by uid and whole types have separate limits, set small here so that a few
 * records overflow them. The order of queries within a test matters, since each one may fill or
 * empty the cache for the next.
 */
#include "data/queries/QueryCache.h"

#include "foundation/launch/CommandLineArguments.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"

#include <thread>

namespace Korvid {
namespace {

class QueryCacheTest : public testing::Test {
protected:
    QueryCacheTest() {
        for (const QString uid : {"a", "b", "c", "d"})
            data.Insert("Part", uid);
        data.Insert("Customer", "c1");
        data.Insert("Order", "o1", {{"Status", "scheduled"}});
        data.Js.Load("var seen = new Set();");
    }

    /// Runs a query and names the objects in it that an earlier one has returned.
    Value Known(const QString& query) {
        // The filter runs before the new objects are added, so a query is compared with earlier
        // ones only. A Set compares objects by identity: a rebuilt object with the same uid is not
        // known.
        return data.Js.Run(Format("const objects = [await {}].flat(), known = objects.filter(o => seen.has(o));"
                                  "objects.forEach(o => seen.add(o)); return uidsOf(known)",
                                  query));
    }
    Value KnownParts(const QString& uids) {
        // Spreading the text gives one uid per character, so 'ab' asks for a and b; this works
        // only with uids of one letter.
        return Known(Format("data.queryBusinessObjectsByTypeAndUidsAsync('Part', [...'{}'])", uids));
    }

    TestData data{SampleModel(), {.CacheLimits = {.ObjectsByType = 2, .ObjectsByRootUid = 3}}};
};

TEST_F(QueryCacheTest, TheOldestObjectsMakeRoomAndOneLargeBatchStaysWhole) {
    EXPECT_EQ(KnownParts("ab"), "");
    // With a limit of 3, adding c and d to a and b makes 4, so a, the oldest, goes. The next query
    // therefore knows b, c and d.
    EXPECT_EQ(KnownParts("bcd"), "b");
    EXPECT_EQ(KnownParts("abcd"), "b c d");
    // A change that names no types empties the cache. The four parts that follow exceed the limit
    // of 3 but come as one batch, which is kept whole.
    data->OnDataChanging({});
    EXPECT_EQ(KnownParts("abcd"), "");
    EXPECT_EQ(KnownParts("abcd"), "a b c d");

    Known("all('Part')");
    EXPECT_EQ(Known("all('Part')"), "a b c d");
    Known("all('Order')");
    Known("all('Customer')");
    // This read does not renew the entry: Order_Open then pushes out Order, which was inserted
    // before Customer.
    EXPECT_EQ(Known("all('Order')"), "o1");
    Known("all('Order_Open')");
    EXPECT_EQ(Known("all('Customer')"), "c1");
    EXPECT_EQ(Known("all('Order')"), "");
}

TEST_F(QueryCacheTest, ANewLimitAppliesFromTheNextInsertionOnAndABatchThatFillsItReplacesAllSilently) {
    EXPECT_EQ(KnownParts("abc"), "");
    data->OverrideMaxBusinessObjectsCountForQueryByRootUid(1);
    data->OverrideMaxBusinessObjectsCountForQueryByType(5);
    // The lower limit of 1 removes nothing by itself, as this query finds all its objects and
    // inserts none.
    EXPECT_EQ(KnownParts("abc"), "a b c");
    data->OverrideMaxBusinessObjectsCountForQueryByRootUid(2);
    {
        LogCapture log;
        // Three objects and one new one make 4 against a limit of 2, so a and b are removed.
        EXPECT_EQ(KnownParts("d"), "");
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Removing 2 elements from cache.")) << log.Text();
    }
    {
        LogCapture log;
        // Two new objects fill the limit of 2 alone, so c and d are dropped without the message.
        EXPECT_EQ(KnownParts("ab"), "");
        EXPECT_FALSE(log.Contains(LogLevel::Info, "Removing")) << log.Text();
    }
    EXPECT_EQ(KnownParts("ba"), "b a");

    Known("all('Part')");
    Known("all('Order')");
    EXPECT_EQ(Known("all('Part')"), "a b c d");
    EXPECT_THROW(data->OverrideMaxBusinessObjectsCountForQueryByType(-1), ArgumentOutOfRangeException);
}

TEST_F(QueryCacheTest, ASynchronizationClearsItsTypesAndTheirViewsOnly) {
    const QString query = "Promise.all([load('Order', 'o1'), load('Order_Open', 'o1'), all('Order'), all('Customer')])"
                          ".then(results => results.flat())";
    Known(query);
    // "Ord" is only the beginning of "Order" and must not match it, so everything is still known
    // afterwards.
    data->OnDataChanging({{{"Ord", {}}}});
    EXPECT_EQ(Known(query), "o1 o1 o1 c1");
    data->OnDataChanging({{{"Order", {}}}});
    EXPECT_EQ(Known(query), "c1");
}

TEST_F(QueryCacheTest, AReadThatAChangeOvertakesIsNotKept) {
    {
        // The change arrives while the query is under way. The subscription ends with the block,
        // so the second query runs undisturbed and shows whether the first result was stored.
        const auto change = data->QueryStarting.Subscribe([&] { data->OnDataChanging({{{"Part", {}}}}); });
        KnownParts("a");
    }
    EXPECT_EQ(KnownParts("a"), "");
}

TEST_F(QueryCacheTest, PagesAndScriptsShareObjectsUntilTheEngineIsReset) {
    const auto first = data->QueryBusinessObjectsByTypeAndUidsAsync("Part", {"b"});
    // The repeated a is dropped, and b, already requested, comes before a: the results do not
    // follow the order of the request.
    const auto both = Await(data->QueryBusinessObjectsByTypeAndUidsAsync("Part", {"a", "b", "a"}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].Object, Await(first)[0].Object);
    data.Js.SetGlobal("shown", both[1].Object);
    EXPECT_EQ(data.Js.Eval("shown === await load('Part', 'a')"), true);

    data.ResetEngine();
    EXPECT_EQ(data.Js.Eval("(await load('Part', 'a')).$uid"), "a");
    // Each query gives an array of its own, which the script may sort without changing what the next one gets.
    EXPECT_EQ(data.Js.Run("(await all('Part')).reverse(); const again = await all('Part');"
                          "return again !== (await all('Part')) && uidsOf(again)"),
              "a b c d");
}

TEST_F(QueryCacheTest, ALaunchSwitchTurnsItOff) {
    auto arguments = CommandLineArguments::GetCommandLineArguments({"-disableCache", "true"});
    data->NotifyApplicationInitialized(arguments, QDir());
    // The second round is the one that counts, as it would name the objects of the first if they
    // had been kept.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(KnownParts("a"), "");
        EXPECT_EQ(Known("all('Order')"), "");
    }
}

// GoogleTest runs suites whose names end in DeathTest before the others, so keep that ending.
TEST(QueryCacheDeathTest, BelongsToTheThreadThatFirstUsesIt) {
    QueryCache cache({});
    // The first use ties the cache to this thread; without it, the other thread would become the
    // owner and nothing would abort.
    cache.Clear();
    EXPECT_DEATH(std::thread([&] { cache.Clear(); }).join(), "outside its own thread");
}

} // namespace
} // namespace Korvid
