/*
 * Checks when a change of data makes a page update, judged by the queries that ran while the page
 * was being built. TrackQueries starts a record that lasts as long as the returned tracker; later
 * changes, saved or synchronized, are compared with it, and each match calls the update callback
 * once. A hot reload updates without any comparison.
 */
#include "ui/elements/tracking/UiUpdateEventsHelper.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class UiUpdateEventsHelperTest : public testing::Test {
protected:
    void Query(const QString& type, std::optional<QStringList> uids) { queried.Raise({type, std::move(uids)}); }

    QueryEvent<QueryPerformedEventArgs> queried;
    Event<DataChangedEventArgs> saved;
    Event<DataChangedEventArgs> synchronized;
    Event<> hotReload;
    int updates = 0;
    // The helper holds pointers to the events above, so it is declared last: it is built after
    // them and destroyed before them.
    std::unique_ptr<UiUpdateEventsHelper> helper = std::make_unique<UiUpdateEventsHelper>(
        UiUpdateEventsHelper::Sources{&queried, &saved, &synchronized, &hotReload}, [this] { ++updates; });
};

TEST_F(UiUpdateEventsHelperTest, AChangeConcernsAPageOnlyWhereItTouchesWhatThePageRead) {
    {
        const auto tracker = helper->TrackQueries(u"orders"_s);
        // Uids of several queries for one type add up, here to o1, o2 and o3.
        Query(u"Order"_s, QStringList{"o1", "o2"});
        Query(u"Order"_s, QStringList{"o3"});
        Query(u"Customer"_s, std::nullopt);
        Query(u"Part_Installed"_s, QStringList{"p1"});
        Query(u"Note"_s, QStringList{"n1"});
        // An empty list counts as the whole type, just like no list, so n5 concerns the page
        // although only n1 was named.
        Query(u"Note"_s, QStringList{});
    }
    // Queries after the run do not count.
    Query(u"Site"_s, std::nullopt);

    const struct {
        BusinessObjectMap Changed;
        bool Concerns;
    } cases[] = {
        {{{"Order", {"o1"}}}, true},
        {{{"Order", {"o3"}}}, true},
        {{{"Order", {"o9"}}}, false},
        {{{"Order", {}}}, true},
        {{{"Customer", {"c7"}}}, true},
        // A query that gave the whole type is not narrowed by a later one.
        {{{"Note", {"n5"}}}, true},
        // The type of a view that was read concerns it whatever its uids; the view's own uids count as usual.
        {{{"Part", {"p9"}}}, true},
        {{{"Part_Installed", {"p9"}}}, false},
        {{{"Part_Installed", {"p1"}}}, true},
        {{{"Site", {}}}, false},
        {{{"Equipment", {}}, {"Order", {"o2"}}}, true},
        {{}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(QStringList(each.Changed.keys()).join(u',').toStdString());
        EXPECT_EQ(helper->IsUpdateNeeded(each.Changed), each.Concerns);
    }

    saved.Raise({{{"Order", {"o9"}}}});
    EXPECT_EQ(updates, 0);
    saved.Raise({{{"Order", {"o2"}}}});
    synchronized.Raise({{{"Customer", {"c1"}}}});
    EXPECT_EQ(updates, 2);
}

TEST_F(UiUpdateEventsHelperTest, ANewRunForgetsTheLastAndAHotReloadAlwaysUpdates) {
    // Nothing has been tracked yet, so even a change to a whole type concerns no page.
    saved.Raise({{{"Order", {}}}});
    EXPECT_EQ(updates, 0);
    {
        const auto tracker = helper->TrackQueries(u"orders"_s);
        Query(u"Order"_s, QStringList{"o1"});
    }
    const auto tracker = helper->TrackQueries(u"orders"_s);
    saved.Raise({{{"Order", {"o1"}}}});
    EXPECT_EQ(updates, 0);

    hotReload.Raise();
    EXPECT_EQ(updates, 1);

    // The tracker outlives the helper here, so its end must not need it. The events still exist
    // and are raised, but must no longer reach the callback.
    helper.reset();
    hotReload.Raise();
    saved.Raise({{{"Order", {}}}});
    Query(u"Order"_s, std::nullopt);
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace Korvid
