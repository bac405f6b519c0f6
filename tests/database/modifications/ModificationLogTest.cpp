/*
 * Checks the log of single changes that a block is made of. Each operation writes one record,
 * whose value goes into a column chosen by its kind, so that it can be read back with the same
 * kind. Queries return the records in the order of recording, which the replay of changes relies
 * on. Each record also leaves a log line, in which long or embedded content is shortened while the
 * stored value stays whole.
 */
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

class ModificationLogTest : public testing::Test {
protected:
    // Records an update under a block id that needs no block behind it, so these tests can look at
    // changes without creating blocks or queues.
    void Update(const Value& value, const QString& blockId = "block") {
        Await(database->CreateUpdateModificationAsync("Order", "o1", "Subject", value, blockId, "Id", "string"));
    }
    std::vector<ModificationRecord> All() { return Await(database->QueryAllModificationRecordsAsync()); }

    TestDatabase database;
};

TEST_F(ModificationLogTest, EachValueComesBackFromTheColumnOfItsKind) {
    const DateTime instant = DateTime::Parse(u"2024-03-02T09:05:07.1234567+01:00");
    // Each case gives the value, the suffix of its column and what is read back. 1 << 40 does not
    // fit into 32 bits and needs "Long". "007" must not turn into the number 7, a decimal keeps
    // its trailing zero as text, and a list is joined with semicolons. Zero, false and empty
    // values must stay distinct from null.
    const std::tuple<Value, QString, Value> cases[] = {
        {0, "Int", 0},
        {qint64(1) << 40, "Long", qint64(1) << 40},
        {12.34, "Double", 12.34},
        {false, "Bool", false},
        {instant, "Date", instant},
        {QByteArray(), "ByteArray", QByteArray()},
        {"", "String", ""},
        {"007", "String", "007"},
        {Decimal::Parse(u"12.50"), "String", "12.50"},
        {QStringList{"gas", "electric"}, "String", "gas;electric"},
        {Value(), "String", nullptr},
    };
    for (const auto& [given, column, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(given));
        Update(given);
        // Records come back in the order of recording, so the last one is the update just made.
        const ModificationRecord record = All().back();
        EXPECT_EQ(record.GetValueObject(), expected);
        // Checked apart from the value, because a result that merely compares equal could still
        // have come from the wrong column.
        EXPECT_EQ(record.GetValueObject().Kind(), expected.Kind());
        EXPECT_EQ(record.GetBackendValueObject(), expected);
        EXPECT_EQ(record.GetBackendColumnName(), "Backend" + column);
    }
}

TEST_F(ModificationLogTest, AValueWithoutAStoredFormIsNotRecordedAsCleared) {
    // A map, a NaN and a list with a null in it have no text or column that could hold them.
    // Storing null instead would read as if the user had cleared the field, so the update fails
    // and leaves no row.
    for (const Value& value : {Value(ValueMap{{"a", 1}}), Value(std::nan("")), Value(ValueList{"a", nullptr})})
        EXPECT_THROWS(Update(value), DatabaseException, "DatabaseManager Error: Cannot store");
    EXPECT_THROWS(Update("no block", ""), DatabaseException, "NOT NULL");
    EXPECT_EQ(database.Count("$Modification"), 0);
}

TEST_F(ModificationLogTest, EachOperationFillsItsOwnColumns) {
    const LogCapture log;
    Await(database->CreateCreateModificationAsync("Order", "o1", "b", "Id"));
    Update("Leak", "b");
    Await(database->CreateSetModificationAsync("Order", "o1", "Customer", "c1", "b", "Id"));
    Await(database->CreateUnsetModificationAsync("Order", "o1", "Customer", "b", "Id"));
    Await(database->CreateDeleteModificationAsync("Order", "o1", "b", "Id"));

    // Comparing four columns at once in the condition means that a row with a wrong type, uid,
    // block or uid field would be missing from the result.
    EXPECT_EQ(database.Rows("SELECT OperationType, Field, ValueString, DataModelType FROM `$Modification` "
                            "WHERE (ObjectType, ObjectUid, BlockId, UidFieldName) = ('Order', 'o1', 'b', 'Id')"),
              (std::vector<ValueList>{
                  {"create", nullptr, nullptr, nullptr},
                  {"update", "Subject", "Leak", "string"},
                  {"set", "Customer", "c1", nullptr},
                  {"unset", "Customer", nullptr, nullptr},
                  {"delete", nullptr, nullptr, nullptr},
              }));
    const std::vector<ModificationRecord> records = All();
    EXPECT_EQ(records[0].ToString(), "Modification 1: Type='create'; Object='Order'; UID='o1';  Block='b';");
    // Inside a raw string the backslashes before the quotes are part of the expected text. The
    // record and the log line share this middle part but differ in the number and in how they
    // write null.
    const QString unset = R"(: Type='unset'; Object='Order'; UID='o1';  Block='b'; Field: \'Customer\'; Value: )";
    EXPECT_EQ(records[3].ToString(), "Modification 4" + unset + R"(\'Null\';)");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Created Modification" + unset + R"(\'null\';)")) << log.Text();
    EXPECT_EQ(records[0].GetBackendColumnName(), "");
    // Ten minutes leave room for a slow run, yet a time stored in a local zone an hour off would
    // still be noticed.
    EXPECT_LT(std::abs(records[0].CreatedAt.ToQDateTime().secsTo(QDateTime::currentDateTimeUtc())), 600);
}

TEST_F(ModificationLogTest, QueriesKeepTheOrderOfRecordingAcrossChunks) {
    QStringList newestFirst;
    const QString transaction = database.StartWrite();
    for (int number = 0; number < 250; ++number) {
        newestFirst.prepend(Format("block-{}", number));
        Update(number, newestFirst.front());
    }
    Await(database->CommitTransactionAsync(transaction));

    // Passes all ids newest first and twice over, 500 in total. The 250 records must nevertheless
    // come back once each and oldest first, however the ids are split up for the query.
    const auto records = Await(database->QueryModificationRecordsAsync(newestFirst + newestFirst));
    ASSERT_EQ(records.size(), 250U);
    EXPECT_TRUE(std::ranges::is_sorted(records, {}, [](const auto& record) { return record.StoredValue.AsInt32(); }));

    // Leaves out the first and last entries of the newest-first list, "block-249" and "block-0".
    // These two are therefore the ones not excluded, and they return in the order of recording.
    EXPECT_THAT(Await(database->QueryModificationRecordsExceptAsync(newestFirst.mid(1, 248))),
                testing::ElementsAre(testing::Field(&ModificationRecord::BlockId, "block-0"),
                                     testing::Field(&ModificationRecord::BlockId, "block-249")));
}

TEST_F(ModificationLogTest, TheLogLineLeavesOutEmbeddedFilesAndCutsLongTexts) {
    const LogCapture log;
    Update("data:image/png;base64,AAAA");
    EXPECT_TRUE(log.Contains(LogLevel::Info, R"(Block='block'; Field: \'Subject\'; Value: \'(A BASE64 STRING)\';)"))
        << log.Text();
    EXPECT_EQ(All().front().GetValueObject(), "data:image/png;base64,AAAA");

    // A pasted text of 6 MB is larger than the log file at which the log rolls.
    const QString pasted = QString(999, u'a') + QString::fromUtf16(u"\U0001F600") + QString(6'000'000, u'b');
    // Exactly at the limit of 1000 characters, so it has to appear in full and without the note
    // about its length.
    const QString exact = QString(1000, u'c');
    Update(pasted, "pasted");
    Update(exact, "exact");
    // Falls back to an empty text if no line names the block, so the check then fails without an
    // access out of range.
    const auto lineOf = [&](const QString& block) { return log.Messages(LogLevel::Info).filter(block).value(0); };
    // The emoji takes two UTF-16 units, at positions 1000 and 1001. A cut after 1000 would split
    // it, so the text ends after 999 letters. The count is that of the whole text: 999 + 2 +
    // 6,000,000 = 6,001,001.
    EXPECT_TRUE(lineOf("'pasted'").endsWith(Format(R"(Value: \'{}… (6001001 CHARACTERS)\';)", QString(999, u'a'))));
    EXPECT_TRUE(lineOf("'exact'").endsWith(Format(R"(Value: \'{}\';)", exact)));
    EXPECT_EQ(All()[1].GetValueObject(), pasted);
}

} // namespace
} // namespace Korvid
