/*
 * Runs queries through the script interface, and in places directly from C++, against a database
 * filled by each test. A query by uids, type, view or filter turns stored records into trees of
 * objects with typed fields, lookups and child lists, and the tests pin their shape, order and
 * limits. Others follow a query's course: the events at its start and end, cancellation, waiting
 * for a write transaction, and the wrapping of errors. An unreadable row costs only itself,
 * whereas a table that lacks a defined column fails the query. The last tests cover functions
 * whose results are remembered per record.
 */
#include "support/core/Await.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

class QueryTest : public testing::Test {
protected:
    // TryAdd leaves a status that the caller has given, so "scheduled" is only the default. Tests
    // that need a completed or cancelled order pass their own.
    void InsertOrder(const QString& uid, ValueMap fields = {}) {
        fields.TryAdd("Status", "scheduled");
        data.Insert("Order", uid, fields);
    }

    TestData data;
};

TEST_F(QueryTest, ATreeHasTypedFieldsLookupsAndSortedChildrenThatPointBack) {
    InsertOrder("o1", {{"Priority", 2},
                       {"Skills", "electrical;hydraulic"},
                       {"ScheduledStart", DateTime::Parse(u"2024-03-02T09:05+01:00")},
                       {"Quote", Decimal::Parse(u"12.50")},
                       {"IsBillable", true},
                       {"Rating", 5},
                       {"Customer", "c1"},
                       {"Equipment", "missing"}});
    // The same customer is stored at two places with different names. The order must show the copy
    // below itself, "Here", and not the one kept as a root.
    data.Insert("Order.Customer", "c1", {{"Name", "Here"}});
    data.Insert("Customer", "c1", {{"Name", "At another place"}});
    // Inserted in reverse, so that "first second" can only come from sorting by Position.
    data.Insert("Order.Parts", "second", {{"Position", 2}, {"Order", "o1"}, {"Part", "seal"}});
    data.Insert("Order.Parts", "first", {{"Position", 1}, {"Order", "o1"}, {"Part", "seal"}});
    data.Insert("Order.Parts.Part", "seal", {{"Name", "Seal"}});

    data.Js.Run("o = await load('Order', 'o1')");
    EXPECT_EQ(data.Js.Eval("Object.keys(o).slice(0, 5).join()"), "$uid,$type,$hashNumber,Id,Number");
    // After TechnicianId come only the lookups and relations that have something to show.
    // Equipment points to a record that does not exist, and there are no time entries, so neither
    // has a key.
    EXPECT_EQ(data.Js.Eval("Object.keys(o).slice(-3).join()"), "TechnicianId,Customer,Parts");
    // A field without a value is null, as Subject shows. The decimal 12.50 becomes the script
    // number 12.5, and 09:05 at +01:00 becomes 08:05 in UTC.
    EXPECT_EQ(data.Js.Eval("[o.$type, o.$hashNumber, o.Subject, o.Priority, o.Skills, o.Quote, o.IsBillable, o.Rating,"
                           "o.ScheduledStart.toISOString(), o.Customer.Name, uidsOf(o.Parts)]"),
              (ValueList{"Order", PlaceOf("Order").HashNumber, nullptr, 2, QStringList{"electrical", "hydraulic"}, 12.5,
                         true, 5, "2024-03-02T08:05:00.000Z", "Here", "first second"}));
    // The way back to the parent is a small object with uid and type, not the order's tree itself.
    EXPECT_EQ(data.Js.Eval("o.Parts[1].Order"), (ValueMap{{"$uid", "o1"}, {"$type", "Order"}}));
    // Both lines refer to the same part, and they share one object for it instead of getting a
    // copy each.
    EXPECT_EQ(data.Js.Eval("o.Parts[0].Part.Name === 'Seal' && o.Parts[0].Part === o.Parts[1].Part"), true);
}

TEST_F(QueryTest, ARelationsLimitCountsForEachParent) {
    std::vector<HubServerRecord> entries;
    for (const QString order : {"a", "b"}) {
        InsertOrder(order);
        // Entry 22 is voided and left out, which leaves 0 to 21. The newest 20 of these run from
        // 21 down to 2. A limit counted over both orders together would leave fewer than 20 for at
        // least one of them.
        for (int minute = 0; minute < 23; ++minute) {
            entries.push_back(SampleRecord("Order.TimeEntries", Format("{}{}", order, minute),
                                           {{"Order", order},
                                            {"IsVoided", minute == 22},
                                            {"Start", DateTime::FromUnixMilliseconds(minute * 60'000)}}));
        }
    }
    data.Insert(entries);
    EXPECT_EQ(data.Js.Eval("(await all('Order')).map(({ TimeEntries: e }) => "
                           "`${e.length} ${e[0].$uid}-${e.at(-1).$uid}`).join()"),
              "20 a21-a2,20 b21-b2");
}

TEST_F(QueryTest, ALargeResultKeepsItsOrderAndItsChildrenAcrossBatches) {
    std::vector<HubServerRecord> records;
    for (int number = 0; number < 250; ++number) {
        const QString uid = QString::number(number);
        records.push_back(SampleRecord("Order", uid, {{"Status", "scheduled"}}));
        records.push_back(SampleRecord("Order.Parts", "line" + uid, {{"Order", uid}}));
    }
    // The first batch has to wait for this attachment's file, so it is finished last.
    records.push_back(SampleRecord("Order._attachmentLink", "link", {{"Order", "0"}, {"_attachment", "a"}}));
    data.Insert(records);
    // An order counts only if its position equals its uid and its one part is its own, so a
    // swapped batch or a misplaced child lowers the count. The loose == is needed because uids are
    // text and i is a number. Sorting uids as text would fail too, with "10" before "2".
    EXPECT_EQ(
        data.Js.Eval("(await all('Order')).filter((o, i) => o.$uid == i && uidsOf(o.Parts) == 'line' + i).length"),
        250);
}

TEST_F(QueryTest, AttachmentsStandInForTheirLinksAndShowTheirFiles) {
    InsertOrder("o1");
    InsertOrder("dangling");
    // The link exists but its attachment does not; the order must then show an empty list instead
    // of a broken entry.
    data.Insert("Order._attachmentLink", "l0", {{"Order", "dangling"}, {"_attachment", "missing"}});
    for (const QString uid : {"a1", "a2", "a3"}) {
        data.Insert("Order._attachmentLink", "l" + uid, {{"Order", "o1"}, {"_attachment", uid}});
        data.Insert("Order._attachmentLink._attachment", uid, {{"ContentSize", 1}, {"FileExtension", "stored"}});
    }
    // Three situations: a1 has a file with a known size, a2 has a file without one, and a3 has no
    // file at all.
    data.Attachments->Files = {{"a1", {"/files.d/a1.tar.gz", 2048}}, {"a2", {"/files.d/a2", {}}}};

    // Where a file exists, its facts replace the stored ones: a1 gets 2048 and the last suffix,
    // ".gz", while a2 gets null and no extension, since the dot in "files.d" belongs to the
    // folder. Only a3 keeps the stored size and extension, with no path.
    EXPECT_EQ(data.Js.Eval("JSON.stringify((await load('Order', 'o1')).$attachments.map("
                           "a => [a.$binaryData, a.ContentSize, a.FileExtension, a.PathOnClient]))"),
              R"([["a1",2048,".gz","/files.d/a1.tar.gz"],["a2",null,"","/files.d/a2"],["a3",1,"stored",null]])");
    data.Js.Run("o = await load('Order', 'dangling')");
    EXPECT_EQ(data.Js.Eval("[o.$attachments.length, '_attachmentLink' in o]"), (ValueList{0, false}));
}

TEST_F(QueryTest, ResultsFollowTheRequestTheFilterOrTheView) {
    // The start times fall as the numbers rise, from 999 for o1 to 995 for o5, so an order by
    // start is the reverse of one by number. o4 is completed and so drops out of the open views.
    for (int number = 1; number <= 5; ++number) {
        InsertOrder(Format("o{}", number), {{"Priority", number},
                                            {"Status", number == 4 ? "completed" : "scheduled"},
                                            {"TechnicianId", "technician-1"},
                                            {"ScheduledStart", DateTime::FromUnixMilliseconds(1000 - number)}});
    }
    // Has the highest priority, so it would lead the descending results if cancelled orders were
    // not left out.
    InsertOrder("hidden", {{"Status", "cancelled"}, {"Priority", 9}});
    data.Js.Load("var urgent = type => data.queryBusinessObjectByFilterAsync(type)"
                 ".where({ operator: '>', field: 'Priority', value: 1 });");
    // Uids give results in the order asked for, repeats included, and skip what is missing or
    // hidden. The arguments of limit are count and offset: from o2 o3 o4 o5, limit(2, 1) takes o3
    // and o4. Sorting comes before limiting whichever is called first, so both ways of writing it
    // give o5 o4. Order_Next holds the first three of Order_Open.
    const std::pair<const char*, const char*> cases[] = {
        {"data.queryBusinessObjectsByTypeAndUidsAsync('Order', ['o3', 'none', 'hidden', 'o1', 'o3'])", "o3 o1 o3"},
        {"data.queryBusinessObjectsByTypeAndUidsAsync('Order', [])", ""},
        {"urgent('Order').sort('Priority', 'descending').executeAsync()", "o5 o4 o3 o2"},
        {"urgent('Order').sort('Priority', 'ascending').limit(2, 1).executeAsync()", "o3 o4"},
        {"urgent('Order').limit(2).sort('Priority', 'descending').executeAsync()", "o5 o4"},
        {"urgent('Order_Open').sort('Priority', 'ascending').executeAsync()", "o2 o3 o5"},
        {"all('Order_Open')", "o5 o3 o2 o1"},
        {"all('Order_Next')", "o5 o3 o2"},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(data.Js.Eval(Format("uidsOf(await {})", query)), expected) << query;
    // A view has its own choice of fields, so its object can lack one that the full order has.
    EXPECT_EQ(data.Js.Eval("'Quote' in await load('Order_Open', 'o1')"), false);
}

TEST_F(QueryTest, AFailureIsLoggedAndWrappedAndLaterQueriesWork) {
    InsertOrder("good");
    data.Js.Load("var orders = () => data.queryBusinessObjectByFilterAsync('Order')"
                 ".where({ operator: '==', field: 'Status', value: 'scheduled' });");
    struct Case {
        const char* Query;
        const char* Reason;
        const char* Logged;
    };
    const Case cases[] = {
        {"all('Nothing')", "Business object or view not found. Name: 'Nothing'", "Failed to query business objects"},
        {"data.queryBusinessObjectByFilterAsync('Order').where({ operator: '?' }).executeAsync()",
         "Filter '?' is not supported.", "by filter: {"},
        {"orders().sort('Nope', 'ascending').executeAsync()", "'Order' has no field 'Nope' to sort by.",
         "by filter: {"},
    };
    for (const auto& [query, reason, logged] : cases) {
        const LogCapture log;
        // The script sees the common prefix followed by the reason, while the log tells which kind
        // of query failed.
        EXPECT_EQ(data.Js.ErrorOf(Format("await {}", query)),
                  u"DataManager Error: Cannot query business objects. "_s + reason);
        EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << log.Text();
    }
    // Refused where the query is built, as every other order would sort downwards and a negative count be none.
    const std::pair<const char*, const char*> refused[] = {
        {"orders().sort('Priority', 'up')",
         R"(The argument 'order' of sort must be "ascending" or "descending"; it is a text.)"},
        {"orders().sort(1, 'ascending')", "The argument 'field' of sort must be the name of a field; it is a number."},
        {"orders().limit(-1)", "The argument 'limit' of limit must be a whole number of 0 or more; it is a number."},
        {"orders().limit('2')", "The argument 'limit' of limit must be a whole number of 0 or more; it is a text."},
        {"orders().limit(2, 0.5)",
         "The argument 'offset' of limit must be a whole number of 0 or more; it is a number."},
    };
    for (const auto& [query, message] : refused)
        EXPECT_EQ(data.Js.ErrorOf(query), message) << query;
    // A limit of 0 means no rows, not an unlimited number, and null is accepted for the offset.
    EXPECT_EQ(data.Js.Eval("uidsOf(await orders().sort('Priority', 'ascending').limit(0, null).executeAsync())"), "");
    EXPECT_TRUE(data.Js.ErrorOf("await data.queryBusinessObjectsByTypeAndUidsAsync('Order')").contains("rootUids"));
    EXPECT_EQ(data.Js.ErrorOf("data.queryBusinessObjectByFilterAsync(7)"),
              "The argument 'type' of queryBusinessObjectByFilterAsync must be a business-object type's name; it is a "
              "number.");
    EXPECT_EQ(data.Js.ErrorOf("data.queryBusinessObjectByFilterAsync('Order').where()"),
              "The argument 'filter' of where must be an object; it is undefined.");
    // The filter contains itself, so it has no end when written as JSON. It must be refused as an
    // argument instead of being followed forever.
    EXPECT_EQ(data.Js.ErrorOf("const filter = { operator: 'and' }; filter.filter = [filter];"
                              "data.queryBusinessObjectByFilterAsync('Order').where(filter)"),
              "The argument 'filter' of where must be a value that JSON can hold; it is an object.");
    EXPECT_EQ(data.Js.Eval("(await load('Order', 'good')).$uid"), "good");
}

TEST_F(QueryTest, ARowThatCannotBeReadIsLeftOutWithAWarningAndTheOthersAreShown) {
    InsertOrder("o1", {{"Customer", "c1"}, {"Equipment", "e1"}});
    InsertOrder("o2", {{"Priority", "word"}});
    data.Insert("Order.Customer", "c1", {{"Name", "Here"}, {"Latitude", "north"}});
    data.Insert("Order.Equipment", "e1", {{"Name", "Boiler"}});
    data.Insert("Order.Parts", "first", {{"Position", 1}, {"Order", "o1"}});
    data.Insert("Order.Parts", "second", {{"Position", "2nd"}, {"Order", "o1"}});
    const LogCapture log;

    // Each fault stays where it is: the customer with an unreadable Latitude is missing from o1
    // but the order and its equipment remain, one of two parts is dropped, and o2 disappears
    // because the order's own Priority is bad.
    EXPECT_EQ(data.Js.Eval("(await all('Order')).map(o => [o.$uid, o.Customer?.Name ?? '-', o.Equipment.Name, "
                           "uidsOf(o.Parts)].join(' ')).join()"),
              "o1 - Boiler first");
    EXPECT_EQ(data.Js.Eval("String(await load('Order', 'o2'))"), "undefined");
    // The warnings name the record's type and not its place, so c1, stored under Order.Customer,
    // is reported as 'Customer'.
    for (const auto& [uid, type] : {std::pair{"o2", "Order"}, {"c1", "Customer"}, {"second", "OrderPart"}}) {
        EXPECT_TRUE(log.Contains(
            LogLevel::Warn, Format("Leaving out the stored record '{}' of type '{}', which cannot be read", uid, type)))
            << log.Text();
    }
    // Reading leaves the stored row as it was; the bad value is neither corrected nor deleted.
    EXPECT_EQ(data.Database.Column("SELECT Priority FROM `Order` WHERE `$uid` = 'o2'"), ValueList{"word"});
}

TEST_F(QueryTest, ATableWithoutAColumnOfTheDefinitionIsReported) {
    // The first case lacks a plain field and the second a lookup column, which are reported in
    // slightly different words. The index and triggers are dropped first, so that they do not
    // stand in the way of removing Customer.
    const std::pair<const char*, const char*> cases[] = {
        {"ALTER TABLE `Order` DROP COLUMN Rating",
         "Record does not match the definition. Expecting 'Rating' in record 'Order' with uid 'o1'"},
        {"DROP INDEX IndexForOrder; DROP TRIGGER Order_au; DROP TRIGGER Order_ai; DROP TRIGGER Order_ad; "
         "ALTER TABLE `Order` DROP COLUMN Customer",
         "Record does not match the definition. Expecting 'Customer' in record Order with uid 'o1'"},
    };
    for (const auto& [change, logged] : cases) {
        // Hides the fixture's member on purpose of the loop: each case alters its table for good
        // and so needs a database of its own.
        TestData data;
        data.Insert("Order", "o1", {{"Status", "scheduled"}});
        data.Database.Execute(change);
        const LogCapture log;
        EXPECT_TRUE(data.Js.ErrorOf("await load('Order', 'o1')")
                        .startsWith(u"DataManager Error: Cannot query business objects. Record does not match"_s));
        EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << log.Text();
    }
}

TEST_F(QueryTest, QueriesAreAnnouncedAndASubscriberCanCancelThem) {
    InsertOrder("o1");
    QStringList events;
    // Generic because the start and end events have different types. The star stands for a query
    // that carries no list of uids.
    const auto record = [&](const char* kind, const auto& query) {
        events.append(Format("{} {} {}", kind, query.BusinessObjectType, query.Uids ? query.Uids->join(',') : "*"));
    };
    const CancellationSource page;
    Subscriptions subscriptions;
    subscriptions += data->QueryStarting.Subscribe([&](QueryStartingEventArgs& query) {
        record("starting", query);
        query.AddCancellationToken(page.Token());
        // An empty token must neither cancel the query nor displace the page's token added before
        // it.
        query.AddCancellationToken({});
    });
    subscriptions += data->QueryPerformed.Subscribe([&](const auto& query) { record("performed", query); });

    data.Js.Run("await data.queryBusinessObjectsByTypeAndUidsAsync('Order', ['o1', 'none', 'o1']); await all('Part');"
                "await data.queryBusinessObjectByFilterAsync('Order')"
                ".where({ operator: '==', field: 'Status', value: 'scheduled' }).executeAsync()");
    // The start event lists the uids asked for without repeats, and the end event only those
    // found, so "none" is gone. A filter is first resolved to uids, which is why its start names
    // o1 although its end shows a star.
    EXPECT_EQ(events, (QStringList{"starting Order o1,none", "performed Order o1", "starting Part *",
                                   "performed Part *", "starting Order o1", "performed Order *"}));
    page.Cancel();
    // The handler above gives this query the token that is already cancelled. The cancellation
    // arrives under its own exception type, not as a failed query.
    EXPECT_THROW(Await(data->QueryBusinessObjectsByTypeAndUidsAsync("Order", {"o1"})), OperationCanceledException);
}

TEST_F(QueryTest, AWatcherThatFailsFailsTheQuery) {
    InsertOrder("o1");
    for (const bool failsAtStart : {true, false}) {
        // Declared inside the loop, so the failing handler is gone after each round; otherwise the
        // last query of the test would fail as well.
        Subscriptions subscriptions;
        const auto fail = [] { throw InvalidOperationException(u"The page is gone."_s); };
        subscriptions += failsAtStart ? data->QueryStarting.Subscribe(fail) : data->QueryPerformed.Subscribe(fail);
        for (const char* query : {"load('Order', 'o1')", "all('Order')"}) {
            // The subscriber's message comes through unchanged, without the prefix that failures
            // of the query itself get.
            EXPECT_EQ(data.Js.ErrorOf(Format("await {}", query)), "The page is gone.") << query << failsAtStart;
        }
    }
    EXPECT_EQ(data.Js.Eval("(await load('Order', 'o1')).$uid"), "o1");
}

TEST_F(QueryTest, AQueryWaitsForAnAdoptionButOneByDefinitionWorksInsideIt) {
    const auto& database = data.Database;
    // Stays open until the rollback below, so the records written next are not committed while the
    // queries run.
    const QString adoption =
        Await(database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write));
    Await(database->UpsertObjectsAsync({SampleRecord("Part", "half"), SampleRecord("Order.Parts.Part", "inner")}));
    // Keeps the promise without awaiting it. Awaiting here would block, because the query waits
    // for a transaction that only this test ends.
    data.Js.Run("waiting = all('Part')");

    // Runs inside the open transaction and therefore sees "inner" before any commit. Making it
    // wait like the other queries would leave the test stuck here.
    const auto inside = Await(data->QueryBusinessObjectByDefinitionAndUidsAsync(PlaceOf("Order.Parts.Part"), {}));
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(Await(inside[0].Object->GetPropertyAsync("$uid")), "inner");
    Await(database->RollbackTransactionAsync(adoption));
    // The waiting query reads only after the rollback, so "half" never reaches a page.
    EXPECT_EQ(data.Js.Eval("uidsOf(await waiting)"), "");
}

TEST_F(QueryTest, ACachedFunctionRunsOncePerRecordAndArguments) {
    // Results are kept by the record's identity and the arguments: the repeat gives 1 again,
    // argument 2 gives 2, and a copy of the record counts as another one and gives 3. The second
    // function has its own store and returns 9. The final 0 shows that no visible key is added to
    // the record.
    EXPECT_EQ(data.Js.Run("let calls = 0; const f = data.createCachedFunction(() => ++calls), record = {};"
                          "return [f(record, 1), f(record, 1), f(record, 2), f({ ...record }, 1),"
                          "data.createCachedFunction(() => 9)(record, 1), Object.keys(record).length].join()"),
              "1,1,2,3,9,0");
    for (const char* action : {"42", "{}", "undefined"}) {
        EXPECT_THAT(data.Js.ErrorOf(Format("data.createCachedFunction({})", action)).toStdString(),
                    testing::HasSubstr("The argument 'action' of createCachedFunction must be a function; it is "))
            << action;
    }
    EXPECT_EQ(data.Js.ErrorOf("data.createCachedFunction(() => 1)(null)"),
              "The argument 'record' of a cached function must be an object; it is null.");
}

// The first call fails and is forgotten, so the next runs the function again. The two calls made
// together share that one run, and the later one reuses its result, which leaves the counter at 2.
TEST_F(QueryTest, ACachedFunctionWhosePromiseFailsRunsAgainAndOneStillRunningIsShared) {
    // Records keep their identity across pages, so a failure that stayed would outlast the query that met it.
    EXPECT_EQ(
        data.Js.Run("let calls = 0; const record = {};"
                    "const f = data.createCachedFunction(async () => { if (++calls === 1) throw new Error('busy');"
                    "return calls; });"
                    "const first = await f(record).catch(error => error.message);"
                    "const [second, third] = await Promise.all([f(record), f(record)]);"
                    "return [first, second, third, await f(record), calls].join()"),
        "busy,2,2,2,2");

    // Forgetting the failure does not handle it: one that nobody awaits is still reported.
    const LogCapture log(LogLevel::Warn);
    data.Js.Run("const g = data.createCachedFunction(async () => { throw new Error('offline'); }); g({});");
    // The report comes some time after the script has returned, so the test has to wait for it
    // instead of checking at once.
    WaitUntil([&] { return log.Contains(LogLevel::Warn, "nothing handled it: offline"); });
}

} // namespace
} // namespace Korvid
