/*
 * Writes rows through the writer and reads them back through the reader or plain SQL, in a real
 * database file that holds the sample model's tables. The fixture makes a new reader or writer for
 * each call from one shared set of commands, so what a step leaves for the next lies in the file.
 * Put creates the rows, Stored reads one field of one place's row whatever its filter, and Uids
 * turns a result into text in which the order counts.
 */
#include "database/rows/RowsTest.h"
#include "foundation/errors/DatabaseExceptions.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RowStoreTest = RowsTest;

// The day is fixed, so two results differ by their hour alone and sort by it.
DateTime Hour(int hour) {
    return DateTime::FromClockTime(QDate(2024, 4, 2), QTime(hour, 0));
}

TEST_F(RowStoreTest, AnUpsertKeepsTheFieldsThatItDoesNotName) {
    // The length is given because the first byte is zero, where a plain C string would end.
    const QByteArray bytes("\0\xff", 2);
    // Nothing reads Unknown back: the upsert only has to accept the field without throwing.
    Put("Order", "o", {{"Subject", "Leak"}, {"Description", "x"}, {"Signature", bytes}, {"Unknown", 1}});
    // A field named with null is cleared, while Subject and Signature are not named and have to
    // survive.
    Put("Order", "o", {{"Priority", 2}, {"Description", nullptr}});

    EXPECT_EQ(Stored("Order", "o", "Subject"), "Leak");
    EXPECT_EQ(Stored("Order", "o", "Signature"), bytes);
    EXPECT_EQ(Stored("Order", "o", "Priority"), 2);
    EXPECT_EQ(Stored("Order", "o", "Description"), nullptr);
    EXPECT_EQ(Stored("Order", "o", "Status"), nullptr);
    // Counts over the whole table, because Stored returns the first match and would hide a second
    // row of the same uid.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM `Order`"), 1);
}

TEST_F(RowStoreTest, ABatchOfMixedTypesWithRepeatsActsLikeItsRecordsOneByOne) {
    std::vector<HubServerRecord> records;
    for (int index = 0; index < 234; ++index) {
        records.push_back(SampleRecord("Part", QString::number(index), {{"Stock", index}}));
        // The remainder brings each customer twice, 117 rounds apart, and the later record has to
        // win: uid 5 gets Latitude 5 and then 122, which is the uid + 117 that the count below
        // looks for.
        records.push_back(SampleRecord("Customer", QString::number(index % 117), {{"Latitude", index}}));
    }
    // Names another field than the earlier record of this uid, so Stock has to remain 233 for the
    // count of 234 to hold.
    records.push_back(SampleRecord("Part", "233", {{"Name", "again"}}));

    Writer().Upsert(records, LocalStatus::Adopted);

    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Part WHERE Stock = `$uid`"), 234);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE Latitude = `$uid` + 117"), 117);
    EXPECT_EQ(Stored("Part", "233", "Name"), "again");
}

TEST_F(RowStoreTest, AnUpsertSaysWhyItFailed) {
    const auto upsert = [&](const HubServerRecord& record) { Writer().Upsert({&record, 1}, LocalStatus::Adopted); };
    EXPECT_THROWS(upsert({"Nope", "u", 1}), ArgumentException, "'Nope' is not known");
    EXPECT_THROWS(upsert(SampleRecord("Part", {})), ArgumentException, "has no uid");

    // The model still knows Part, so this failure comes from the database and has another type
    // than the argument errors above.
    connection.Execute("DROP TABLE Part");
    EXPECT_THROW(upsert(SampleRecord("Part", "p")), InvalidSchemaException);
}

TEST_F(RowStoreTest, ACancelledUpsertStopsAfterTheRecordInProgress) {
    CancellationSource source;
    source.Cancel();
    const std::array records{SampleRecord("Part", "p1"), SampleRecord("Part", "p2")};

    EXPECT_THROW(Writer().Upsert(records, LocalStatus::Adopted, source.Token()), OperationCanceledException);

    // The token was cancelled before the call, yet p1 is stored and p2 is not: it takes effect
    // after a record, not before the first.
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Part"))), "p1");
    EXPECT_THROW(Reader().Query(PlaceOf("Part"), source.Token()), OperationCanceledException);
}

TEST_F(RowStoreTest, EachPlaceHasItsOwnRowAndAFieldUpdateReachesAllThatHoldTheField) {
    for (const char* place : {"Order.Customer", "Customer", "Equipment.Customer"})
        Put(place, "c", {{"Phone", "1"}});
    // Given a place, the query sees the row of that place alone; given a type name, it finds the
    // rows of all three places.
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Customer"))), "c");
    EXPECT_EQ(Uids(Reader().Query("Customer", {"c"})), "c c c");

    const auto rows = Writer().UpdateField("Customer", "c", "Phone", "2");

    // Three rows have this uid, but two are updated and returned. The row at Equipment.Customer
    // keeps its 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].HashNumber, PlaceOf("Customer").HashNumber);
    EXPECT_EQ(rows[1].DatabaseFields.At(u"Phone"), "2");
    EXPECT_EQ(Stored("Order.Customer", "c", "Phone"), "2");
    EXPECT_EQ(Stored("Equipment.Customer", "c", "Phone"), "1");
    // A field that is not known gives an empty result, not an exception.
    EXPECT_THAT(Writer().UpdateField("Customer", "c", "Nope", 1), IsEmpty());
}

TEST_F(RowStoreTest, AnUpdateReportsWhatChangedInStoredForm) {
    Put("Order", "o",
        {{"Subject", "7"},
         {"Priority", 2},
         {"EstimatedHours", 3.0},
         {"IsBillable", true},
         {"ScheduledStart", Hour(8)},
         {"Quote", Decimal::Parse(u"12.50")}});
    // Five of these differ in form from what was put but are equal once stored: the number 7
    // becomes the text 7, 2.0 and 3 match their counterparts, eight o'clock keeps its instant
    // under another offset, and 12.5 equals 12.50. Status was never set, so null is no change
    // either.
    const ValueMap same{{"Subject", 7},
                        {"Priority", 2.0},
                        {"EstimatedHours", 3},
                        {"IsBillable", true},
                        {"ScheduledStart", Hour(8).ToOffset(2h)},
                        {"Quote", Decimal::Parse(u"12.5")},
                        {"Status", nullptr}};

    EXPECT_THAT(Writer().Update(PlaceOf("Order"), "o", same), IsEmpty());
    // Priority is already 2 and drops out. The names do not come in the order of the map: Subject
    // precedes Customer.
    EXPECT_THAT(Writer().Update(PlaceOf("Order"), "o", {{"Customer", "c"}, {"Priority", 2}, {"Subject", nullptr}}),
                ElementsAre("Subject", "Customer"));
    EXPECT_THAT(Writer().Update(PlaceOf("Order"), "absent", same), IsEmpty());
    // An equal value is not written, so the stored text keeps its last zero.
    EXPECT_EQ(Stored("Order", "o", "Quote"), "12.50");
}

TEST_F(RowStoreTest, ARowOutsideItsFilterCanStillBeUpdated) {
    Put("Order", "o");
    Writer().Update(PlaceOf("Order"), "o", {{"Status", "cancelled"}});
    // Asserted, because the update below proves nothing about filters if this place still shows
    // the row.
    ASSERT_EQ(Uids(Reader().Query(PlaceOf("Order"), {"o"})), "");

    EXPECT_THAT(Writer().Update(PlaceOf("Order"), "o", {{"Subject", "Why"}}), ElementsAre("Subject"));
    EXPECT_EQ(Stored("Order", "o", "Subject"), "Why");
}

TEST_F(RowStoreTest, RelationsAndViewsReadThroughTheirFilterAndSort) {
    Put("Order", "late", {{"Status", "scheduled"}, {"ScheduledStart", Hour(15)}, {"TechnicianId", "me"}});
    Put("Order", "soon", {{"Status", "inProgress"}, {"ScheduledStart", Hour(8)}});
    Put("Order", "done", {{"Status", "completed"}, {"TechnicianId", "me"}});
    Put("Order.TimeEntries", "t1", {{"Order", "late"}, {"Start", Hour(8)}});
    Put("Order.TimeEntries", "t2", {{"Order", "late"}, {"Start", Hour(9)}, {"IsVoided", false}});
    Put("Order.TimeEntries", "voided", {{"Order", "late"}, {"IsVoided", true}});
    Put("Order.TimeEntries", "other", {{"Order", "soon"}});

    EXPECT_EQ(Uids(Reader().Query(*model->GetBusinessDefinition("Order_Open").Root)), "soon late");
    // Naming uids does not bypass the view's filter: soon is asked for as well and left out.
    EXPECT_EQ(Uids(Reader().Query(*model->GetBusinessDefinition("Order_Next").Root, {"soon", "late"})), "late");
    // An entry without IsVoided passes the filter just as one with false does, and the later start
    // comes first.
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Order.TimeEntries"), {"late"}, "Order")), "t2 t1");
    // By type name the place's filter does not apply, so the voided entry counts too.
    EXPECT_EQ(Reader().Query("TimeEntry", {"late"}, "Order").size(), 3u);
    EXPECT_THROWS(Reader().Query("TimeEntry", {"x"}, "Note"), ArgumentException, "no lookup 'Note'");
}

TEST_F(RowStoreTest, LongListsAreReadAndDeletedCompletely) {
    QStringList uids;
    // One transaction around the loop spares a commit for each of the 250 rows.
    connection.Atomically([&] {
        for (int index = 0; index < 250; ++index) {
            uids.append(QString::number(index));
            Put("Order", uids.last());
        }
    });
    // The same uid and place with another status makes a second row beside the adopted one, which
    // neither the query nor the deletion below may touch.
    Put("Order", "0", {}, LocalStatus::Upserted);
    Put("Order.Parts.Order", "0");

    // Each uid is asked for twice, but 500 uids still give 250 rows.
    const auto rows = Reader().Query(PlaceOf("Order"), uids + uids);
    EXPECT_EQ(rows.size(), 250u);
    // An empty list means no rows; only the call without a list means no restriction.
    EXPECT_THAT(Reader().Query(PlaceOf("Order"), QStringList()), IsEmpty());

    Writer().Delete(rows);
    EXPECT_THAT(Reader().Query(PlaceOf("Order")), IsEmpty());
    // The rows left are the upserted one and the one at the other place, both with uid 0.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM `Order`"), 2);
}

TEST_F(RowStoreTest, ADeletionStopsAtTheFirstPlaceThatTheModelDoesNotKnow) {
    Put("Order", "a");
    Put("Order", "b");
    std::vector<DatabaseRecord> records = Reader().Query(PlaceOf("Order"), {"a"});
    records.push_back(Reader().Query(PlaceOf("Order"), {"b"}).at(0));
    // Below the number of the first record's place, and the number of no place at all.
    records.at(1).HashNumber = -1;

    EXPECT_THROWS(Writer().Delete(records), ArgumentException, "hash number '-1' is not known");
    // The exception does not bring a back: it was deleted before the unknown number was reached.
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Order"))), "b");
}

TEST_F(RowStoreTest, ADefinitionOfAnEarlierSnapshotServesOnlyWhileItsNumberHolds) {
    Put("Part", "p");
    // The round trip gives a new model object with the same content, and the tables stay
    // untouched, so p can still be found.
    model = BusinessModel::FromStored(model->ToStored());
    SignIn();
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Part"))), "p");

    // Install also drops and recreates the data tables, here for a model whose only type is Part.
    // The definition passed below does not come from this model.
    Install(BusinessModel::Parse(R"({"dataModel": {"Part": {"root": {"name": "Part", "hashId": "Part"}}}})",
                                 R"({"dataModelFlat": {"Part": {}}})"));
    EXPECT_THROWS(Reader().Query(PlaceOf("Part")), InvalidOperationException, "replaced business model");
}

} // namespace
} // namespace Korvid
