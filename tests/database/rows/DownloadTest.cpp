/*
 * Checks the download from the side of its callers, with the database manager in front of the row
 * operations. Staged objects and the marks of the sync status both stay hidden until they are
 * adopted, and both must survive as they were sent. Further checks change what queries depend on,
 * the stored user and the installed model. A model that cannot be queried must leave the current
 * one in place.
 */
#include "database/rows/RowReader.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/SampleModel.h"
#include "support/database/TestDatabase.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The row operations as their callers see them: through the manager, across restarts and changes of model and user.
class DownloadTest : public testing::Test {
protected:
    /// The parts that a read, a filter and a search for the name each give.
    QStringList Seen(const QString& name) {
        // Asks the same question in three ways, since a plain read, a filter and the full-text
        // search find their rows differently. The prefix in the result shows which of them
        // disagrees.
        const auto model = Await(database->GetBusinessModelDefinitionAsync());
        const IBusinessDefinition& parts = model->GetBusinessDefinition("Part");
        QStringList seen;
        for (const DatabaseRecord& row : Await(database->QueryAsync(*parts.Root))) {
            if (row.DatabaseFields.At(u"Name") == name)
                seen.append("read " + row.Uid);
        }
        // Doubled braces are the escaped form for the formatter and come out as the single braces
        // of the JSON filter.
        const QString filter = Format(R"({{"operator": "==", "field": "Name", "value": "{}"}})", name);
        for (const QString& uid : Await(database->QueryUidsByFilterAsync(parts, filter)))
            seen.append("filter " + uid);
        for (const DatabaseRecord& row : Await(database->SearchAsync(name, {"Part"})))
            seen.append("search " + row.Uid);
        return seen;
    }

    static std::shared_ptr<const BusinessModel> WithInvalidViewSort() {
        StoredBusinessModel stored = SampleModel()->ToStored();
        // Edits the stored text directly, so the pattern has to match it exactly, without a space
        // after the colon. Loading accepts the unknown field; the refusal comes when the model is
        // to be installed.
        stored.ViewDefinitions.replace(R"("sortBy":"ScheduledStart")", R"("sortBy":"Nope")");
        return BusinessModel::FromStored(stored);
    }

    TestDatabase database;
};

TEST_F(DownloadTest, StagedRowsSurviveARestartAndShowOnlyAfterAdoption) {
    Await(database->UpsertTemporaryObjectsAsync(
        {SampleRecord("Part", "p1", {{"Name", "Gasket"}}), SampleRecord("Part", "p2", {{"Name", "Valve"}})}));
    Await(database->AdoptObjectRecordsAsync(true));
    // Indices and the search table are set up after the first full adoption. From then on the
    // triggers have to keep the search in step, as the later delta is found without another
    // rebuild.
    Await(database->CreateIndicesAsync());
    Await(database->RebuildFtsTableAsync());
    Await(database->CreateFtsTriggersAsync());

    Await(database->UpsertTemporaryObjectsAsync({SampleRecord("Part", "p1", {{"Name", "Washer"}})}));
    // The last argument stages a deletion, so "Valve" stays visible until the adoption and is gone
    // afterwards.
    Await(database->UpsertTemporaryObjectsAsync({SampleRecord("Part", "p2")}, {}, true));
    database.Reopen();

    EXPECT_TRUE(Await(database->AnyTemporaryChangeAsync()));
    EXPECT_THAT(Seen("Gasket"), ElementsAre("read p1", "filter p1", "search p1"));
    EXPECT_THAT(Seen("Valve"), ElementsAre("read p2", "filter p2", "search p2"));
    EXPECT_THAT(Seen("Washer"), IsEmpty());

    Await(database->AdoptObjectRecordsAsync(false));

    EXPECT_THAT(Seen("Gasket"), IsEmpty());
    EXPECT_THAT(Seen("Valve"), IsEmpty());
    EXPECT_THAT(Seen("Washer"), ElementsAre("read p1", "filter p1", "search p1"));
}

TEST_F(DownloadTest, AMarkComesBackAsTheHubSentIt) {
    // Several of these texts look like numbers. In a column with numeric affinity SQLite would
    // turn "007" into 7 and "1.50" into 1.5, and the hub would get back a mark it never sent.
    // Storing one mark after another for the same type must leave a single record.
    for (const QString& mark : {u"12345"_s, u"007"_s, u"1.50"_s, u" 1e3"_s, u"2024-03-02T09:05:07Z"_s, u"ü"_s, u""_s}) {
        Await(database->UpsertTemporarySyncStatusRecordAsync({"Order", mark}));
        EXPECT_THAT(Await(database->QueryTemporarySyncStatusRecordsAsync()),
                    ElementsAre(SyncStatusRecord{"Order", mark}));
    }
    // A null mark differs from the empty one above. It can be stored, but reading it raises the
    // error that announces a full sync.
    Await(database->UpsertTemporarySyncStatusRecordAsync({"Order", QString()}));
    EXPECT_THROWS(Await(database->QueryTemporarySyncStatusRecordsAsync()), WatermarkNullException,
                  "Error: Missing HighWaterMark for BusinessObjectType. Will try a full sync next...");
}

TEST_F(DownloadTest, AdoptingMarksReplacesOnlyThoseOfTheDownloadedTypes) {
    // The forms in which earlier versions stored a mark.
    database.Execute("INSERT INTO `$SyncStatus` VALUES ('Order', 'old', 0), ('Part', 0, 0), ('Customer', 'text', 0)");
    Await(database->UpsertTemporarySyncStatusRecordAsync({"Order", "new"}));
    // The new mark is staged at this point, and the adopted one must still read "old".
    EXPECT_THAT(Await(database->QueryAdoptedSyncStatusRecordsAsync()),
                testing::Contains(SyncStatusRecord{"Order", "old"}));

    Await(database->AdoptSyncStatusRecordsAsync());

    // "Customer" had no staged mark and keeps its own. The number 0 stored for "Part" is read as
    // the earliest timestamp.
    EXPECT_THAT(Await(database->QueryAdoptedSyncStatusRecordsAsync()),
                UnorderedElementsAre(SyncStatusRecord{"Order", "new"}, SyncStatusRecord{"Customer", "text"},
                                     SyncStatusRecord{"Part", "0001-01-01T00:00:00.0000000+00:00"}));
    EXPECT_THAT(Await(database->QueryTemporarySyncStatusRecordsAsync()), IsEmpty());
}

TEST_F(DownloadTest, TheModelsFiltersFollowTheStoredUser) {
    // Fetched once and used again after the user has changed, which shows that the filter takes
    // the user's values at the time of the query and not when the definition is loaded.
    const auto next = Await(database->GetBusinessDefinitionAsync("Order_Next", false));
    Await(database->UpsertObjectsAsync(
        std::vector{SampleRecord("Order", "o", {{"Status", "scheduled"}, {"TechnicianId", "other"}})}));
    EXPECT_FALSE(Await(database->AnyAsync(*next->Root, "o")));

    Await(database->SaveUserPropertiesAsync({.UserId = "other"}));

    EXPECT_TRUE(Await(database->AnyAsync(*next->Root, "o")));
}

TEST_F(DownloadTest, AModelThatCannotBeQueriedIsRefusedAndTheInstalledOneStays) {
    Await(database->UpsertObjectsAsync(std::vector{SampleRecord("Part", "p")}));

    EXPECT_THROWS(Await(database->SetModelsAndMetaDataVersionAsync("2", WithInvalidViewSort())), ArgumentException,
                  "no field 'Nope' to sort by");
    // The same faulty model is refused on this path too, but as a corrupt database instead of a
    // wrong argument.
    EXPECT_THROW(
        Await(database->ResetDataModelAndTablesAsync("2", "2", WithInvalidViewSort(), TestDatabase::SampleUser())),
        CorruptDatabaseException);

    std::size_t count = 0;
    // Reading the row through the installed model shows that neither attempt dropped its table or
    // its content. Await returns after the callback has run, so capturing the counter by reference
    // is valid.
    Await(database->WithRowReaderAsync([&](const RowReader& rows) { count = rows.Query("Part", {"p"}).size(); }));
    EXPECT_EQ(count, 1u);
}

} // namespace
} // namespace Korvid
