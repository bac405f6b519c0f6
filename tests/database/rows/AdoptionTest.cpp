/*
 * Checks how downloaded rows are staged beside the rows in use and later take their place. The
 * status column tells them apart: 0 is a row in use, 1 a staged update and 2 a staged deletion. A
 * delta adoption applies what was staged, while a full one also drops whatever was not downloaded.
 * The writer stages rows and reapplies local changes to them, the adoption merges them, and the
 * reader shows the result.
 */
#include "database/rows/RowsTest.h"

namespace Korvid {
namespace {

using enum LocalStatus;

class AdoptionTest : public RowsTest {
protected:
    /// Every row of the table as "uid:status:name".
    QString PartRows() {
        // Joining a null with || would make the whole text null, so a missing name is turned into
        // an empty one. Sorting by the joined text gives the tests a fixed order to compare with.
        return PreparedSQLiteCommand(connection, "SELECT `$uid` || ':' || `$localStatus` || ':' || IFNULL(Name, '') "
                                                 "FROM Part ORDER BY 1")
            .ExecuteTextQuery()
            .join(u' ');
    }

    // Covers the sequences a download can bring. "changed" is updated twice and the later name
    // wins, "gone" ends as a deletion, and "back" is deleted but then updated again. "fresh" has
    // no earlier row, and "unseen" deletes something that was never there. "kept" is not mentioned
    // by the download.
    void StageOneOfEachKind() {
        for (const char* uid : {"kept", "changed", "gone", "back"})
            Put("Part", uid, {{"Name", "old"}});
        Put("Part", "changed", {{"Name", "first"}}, Upserted);
        Put("Part", "changed", {{"Name", "new"}}, Upserted);
        Put("Part", "gone", {}, Upserted);
        Put("Part", "gone", {}, Deleted);
        Put("Part", "back", {}, Deleted);
        Put("Part", "back", {}, Upserted);
        Put("Part", "fresh", {}, Upserted);
        Put("Part", "unseen", {}, Deleted);
    }
};

TEST_F(AdoptionTest, ADeltaReplacesAndDeletesOnlyWhatWasDownloaded) {
    // Lies in the same table under the same uid but belongs to another place in the model. The
    // deletion staged for "Part" must not reach it.
    Put("Order.Parts.Part", "gone", {{"Name", "elsewhere"}});
    EXPECT_FALSE(Adoption().AnyTemporaryChange());
    StageOneOfEachKind();
    EXPECT_TRUE(Adoption().AnyTemporaryChange());

    Adoption().AdoptObjectRecords(false);

    // "back" was staged without fields and still has its old name, so staging starts from the row
    // in use.
    EXPECT_EQ(PartRows(), "back:0:old changed:0:new fresh:0: gone:0:elsewhere kept:0:old");
    EXPECT_FALSE(Adoption().AnyTemporaryChange());
}

TEST_F(AdoptionTest, AFullAdoptionKeepsOnlyTheDownloadedUpdates) {
    StageOneOfEachKind();
    Put("Customer", "c");

    Adoption().AdoptObjectRecords(true);

    // "kept" disappears because the full download did not bring it, and the customer goes although
    // nothing of its type was staged.
    EXPECT_EQ(PartRows(), "back:0:old changed:0:new fresh:0:");
    EXPECT_EQ(Uids(Reader().Query(PlaceOf("Customer"))), "");

    // A save may store the record again before the next delta, which must not take it away.
    Put("Part", "gone", {{"Name", "saved since"}});
    // If the full adoption had left the staged deletion of "gone" behind, this delta would now
    // remove the saved row.
    Adoption().AdoptObjectRecords(false);
    EXPECT_EQ(PartRows(), "back:0:old changed:0:new fresh:0: gone:0:saved since");
}

TEST_F(AdoptionTest, WritingOnceAdoptsWhatIsNewAndStagesOnlyBesideWhatLocalChangesMayHaveTouched) {
    const auto writeOnce = [&](const QString& hashId, const QString& uid, const QString& name, bool besideChanges) {
        const BaseObjectDefinition& place = PlaceOf(hashId, *model);
        const HubServerRecord record{place.Name, uid, place.HashNumber, {{"Name", name}}};
        Writer().WriteOnce({&record, 1}, besideChanges);
    };
    Put("Part", "earlier", {{"Name", "old"}});
    Put("Part", "staged", {{"Name", "old"}}, Upserted);
    Put("Part", "removed", {}, Deleted);
    Put("Order.Parts.Part", "elsewhere", {{"Name", "old"}});
    for (const char* uid : {"new", "earlier", "staged", "removed"})
        writeOnce("Part", uid, "first", false);
    // Without local changes a new or known record goes straight into use. Where a staged row
    // exists, that row is overwritten instead, and the staged deletion of "removed" turns into an
    // update.
    EXPECT_EQ(PartRows(), "earlier:0:first elsewhere:0:old new:0:first removed:1:first staged:1:first");

    // Beside local changes a record that has a row at any place is staged, as a delta's would be.
    for (const char* uid : {"new", "earlier", "staged", "removed", "elsewhere", "fresh"})
        writeOnce("Part", uid, "second", true);
    EXPECT_EQ(PartRows(), "earlier:0:first earlier:1:second elsewhere:0:old elsewhere:1:second fresh:0:second "
                          "new:0:first new:1:second removed:1:second staged:1:second");

    // Nine rows become seven: the staged rows of "earlier" and "new" replace the ones in use.
    // Those named "elsewhere" both stay, as they belong to different places.
    Adoption().AdoptObjectRecords(false);
    EXPECT_EQ(PartRows(), "earlier:0:second elsewhere:0:old elsewhere:0:second fresh:0:second new:0:second "
                          "removed:0:second staged:0:second");
}

TEST_F(AdoptionTest, CleaningUpRemovesTheReplacedRowsWithoutAdopting) {
    StageOneOfEachKind();

    Adoption().CleanupRecords(model->GetFlatDefinition("Part"));

    // The staged updates keep status 1 and are not yet in use. What they replace is gone, as are
    // the deletions together with their targets.
    EXPECT_EQ(PartRows(), "back:1:old changed:1:new fresh:1: kept:0:old");
}

TEST_F(AdoptionTest, ALocalChangeIsReappliedToDownloadedUpdatesOnly) {
    StageOneOfEachKind();

    // Only "changed" has a staged update. "kept" has no staged row and "gone" a staged deletion,
    // so neither may take the local name.
    for (const char* uid : {"kept", "changed", "gone"})
        Writer().UpdateTemporaryField("Part", uid, "Name", "local");

    EXPECT_EQ(PartRows(), "back:0:old back:1:old changed:0:old changed:1:local fresh:1: gone:0:old gone:2:old "
                          "kept:0:old unseen:2:");
}

TEST_F(AdoptionTest, ADeltaAndTheReadsByKeyDoNoWorkForOtherRows) {
    // Gives every row its own number as uid, order and part, so a read by any of the three columns
    // for key 7 has one match among 20,000 rows.
    connection.Execute(Format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                              "INSERT INTO OrderPart (`$uid`, `$hashNumber`, `Order`, Part) SELECT i, {}, i, i FROM n",
                              PlaceOf("Order.Parts").HashNumber));
    // SQLite counts the steps of its virtual machine per prepared statement. The difference
    // between two sums measures the work, independent of the speed of the machine.
    const QString steps = "SELECT SUM(nstep) FROM sqlite_stmt";
    const qint64 before = Scalar(steps);

    Put("Order.Parts", "7", {{"Note", "new"}}, Upserted);
    Put("Order.Parts", "8", {}, Deleted);
    Adoption().AdoptObjectRecords(false);
    EXPECT_FALSE(Adoption().AnyTemporaryChange());
    for (const char* column : {"$uid", "Order", "Part"}) {
        EXPECT_EQ(Uids(Reader().Query(PlaceOf("Order.Parts"), {"7", "8"}, column)), "7");
        EXPECT_EQ(Uids(Reader().Query("OrderPart", {"7", "8"}, column)), "7");
    }
    EXPECT_EQ(Uids(Reader().Search("new", {"Order"})), "7");

    // One scan of the table takes at least a step per row, so staying below 20,000 steps in total
    // proves that no operation here walked through all rows.
    EXPECT_LT(Scalar(steps) - before, 20000);
}

} // namespace
} // namespace Korvid
