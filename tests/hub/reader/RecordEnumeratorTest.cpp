/*
 * Pins down how RecordEnumerator reads an answer of the hub: which records and body it shows, when
 * it shows them, and how it fails. Its input is a device or a function that returns the next
 * piece, where an empty piece means the end. Tests about splits and faults go through ReadWhole
 * and ReadInPieces, which reduce a run to an outcome that compares exactly, error text included.
 * The others call MoveNext, Current, Body, Skip and Take directly, because they concern the state
 * between two calls. The constructor already reads up to the records, so it can throw too.
 */
#include "hub/reader/ReadOutcome.h"
#include "platform/files/FileStream.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"

namespace Korvid {
namespace {

using SyncType = QueryHubDataResponseBody::SyncTypeEnum;
using Status = StatusUpdate::StatusEnum;

// The samples lie in the fuzzer's seed folder, so editing one there also changes what the tests
// here must expect.
QString SamplePath(const QString& name) {
    return SourcePath(u"tests/hub/fuzz/seeds/"_s + name);
}

std::unique_ptr<QIODevice> OpenSample(const QString& name) {
    return OpenFileStream(SamplePath(name), FileMode::Open, FileAccess::Read, FileShare::Read);
}

QByteArrayList Samples() {
    QByteArrayList samples;
    // Trimmed because blank space after the closing brace is not part of the answer: a cut there
    // would leave it complete, and the test that expects each cut to fail would be wrong.
    for (const char* name : {"full.json", "mark-after-records.json", "numbers.json"})
        samples.append(ReadFileBytes(SamplePath(name)).trimmed());
    return samples;
}

TEST(RecordEnumeratorTest, ReadsAPreservedFile) {
    const QueryHubDataResponseBody body = RecordEnumerator(OpenSample("full.json")).ReadToEnd();

    EXPECT_EQ(body.SyncType, SyncType::Full);
    EXPECT_EQ(body.Timestamp, "2024-02-01T10:00:00Z");
    EXPECT_EQ(body.Finished, false);
    const StatusUpdate failed{.BlockId = "b1",
                              .Status = Status::Error,
                              .Message = "Nope",
                              .RetryAt = "2024-02-01T11:00:00Z",
                              .ErrorCode = "17"};
    // Members not named here must have their defaults, so nothing of the failed block may show up
    // in the one after it.
    EXPECT_EQ(body.StatusUpdates, (QList{failed, StatusUpdate{.BlockId = "b2", .Status = Status::Completed}}));

    ASSERT_EQ(body.Records.size(), 3);
    const ObjectRecord& order = body.Records[0];
    EXPECT_EQ(order.HashId, "h1");
    EXPECT_FALSE(order.IsDeleted || order.OutOfScope);
    EXPECT_EQ(order.Lookups, (ValueMap{{"customer", "c1"}, {"site", nullptr}, {"area", "7"}}));
    // Values must keep their type and precision. The text "42" stays apart from the number 42, and
    // "due" remains a text. "big" is 2 to the power of 53 plus 1, which a double would round to an
    // even neighbour; "huge" has 24 digits, more than 64 bits hold, and needs a Decimal; "exact"
    // is 0.30000000000000004 and loses its last digit if written or read with less than 17.
    const ValueMap fields{{"due", "2024-02-01T10:00:00Z"},
                          {"code", "42"},
                          {"count", 42},
                          {"price", -42.5},
                          {"tiny", 1.25e-7},
                          {"zero", 0},
                          {"big", 9007199254740993},
                          {"huge", Decimal::Parse(u"123456789012345678901234")},
                          {"exact", 0.1 + 0.2},
                          {"done", true},
                          {"open", false},
                          {"none", nullptr},
                          {"empty", ""},
                          {"nested", ParseJson(R"({"records": [[], {}]})")},
                          {"text", "Grüße 日本 😀 😀 é\"\\ud83d\n"},
                          {"cut", u"\uFFFD|\uFFFD\uFFFDA\uFFFD"}};
    EXPECT_EQ(order.Fields, fields);
    // A record without fields must come out with none: whatever the reader kept from the record
    // before would make this comparison fail.
    EXPECT_EQ(body.Records[1], (ObjectRecord{.Type = "Order", .Uid = "o3", .IsDeleted = true}));
    EXPECT_EQ(body.Records[2], (ObjectRecord{.Type = "Order", .Uid = "o4", .OutOfScope = true}));
}

TEST(RecordEnumeratorTest, ShowsWhatFollowsTheRecordsAtTheEndAndReleasesTheInput) {
    auto file = OpenSample("mark-after-records.json");
    // A QPointer watches without owning and turns null when the device is destroyed. It has to be
    // taken before the move, which empties `file`.
    const QPointer<QIODevice> watched = file.get();
    RecordEnumerator answer(std::move(file));

    ASSERT_TRUE(answer.MoveNext());
    // In this sample the mark follows the records, so the body is still at its defaults while
    // records are being handed out. A consumer may rely on it only after MoveNext has returned
    // false.
    EXPECT_EQ(answer.Body(), QueryHubDataResponseBody());
    EXPECT_FALSE(answer.MoveNext());
    // Asking again after the end must give the same reply, although the input is gone by then.
    EXPECT_FALSE(answer.MoveNext());
    EXPECT_EQ(answer.Body(),
              (QueryHubDataResponseBody{.SyncType = SyncType::Delta, .Timestamp = "12345", .Finished = true}));
    // The enumerator itself is still alive here, so reaching the end is what destroyed the file's
    // device, not the enumerator's destructor.
    EXPECT_TRUE(watched.isNull());
}

TEST(RecordEnumeratorTest, ReadsTheSameWhereverTheAnswerIsSplit) {
    for (const QByteArray& answer : Samples()) {
        const ReadOutcome whole = ReadWhole(answer);
        // If the whole answer failed, the pieces could fail in the same way and the comparisons
        // below would hold without having read a record.
        ASSERT_EQ(whole.Error, "");
        // Starts at 1 because a piece of no bytes would mean the end. With size 5, the first check
        // cuts once, after byte 5, and the second after each 5 bytes; over all sizes, every
        // position between two bytes is a border at least once.
        for (qsizetype size = 1; size < answer.size(); ++size) {
            ASSERT_EQ(ReadInPieces(answer, size, answer.size()), whole) << "split at " << size;
            ASSERT_EQ(ReadInPieces(answer, size, size), whole) << "pieces of " << size;
        }
    }
}

TEST(RecordEnumeratorTest, FailsWhereverTheAnswerIsCutOff) {
    for (const QByteArray& answer : Samples()) {
        // The longest cut lacks just the closing brace, the shortest has no bytes at all. All must
        // count as JSON errors, the kind that a new download may cure, and never as an answer of
        // the wrong form.
        for (qsizetype size = 0; size < answer.size(); ++size)
            ASSERT_TRUE(ReadWhole(answer.first(size)).Error.startsWith("JSON: ")) << "cut at " << size;
    }
}

TEST(RecordEnumeratorTest, RefusesReorderedAndMalformedAnswers) {
    // Opens the list of records and leaves it open, so that a case only adds what is wrong within
    // the list or after it.
    const QByteArray head = R"({"statusUpdates":[],"records":[)";
    // A single character can decide the kind of error: {"statusUpdates":[] is cut off and gives
    // "JSON: ", while the same text with its closing brace is complete, lacks its records and
    // gives "Form: ". The order of members matters as well: statusUpdates has to come before
    // records, so it counts as missing once the records begin. A number can be out of range
    // without an exponent, as the 400 nines are, since a double ends near 1.8e308.
    const std::pair<QByteArray, QString> cases[] = {
        // Cut off or no JSON: it may read another time.
        {"", "JSON: Unexpected token type. Expected:'StartObject', was 'None'"},
        {" null ", "JSON: Unexpected token type. Expected:'StartObject', was 'Null'"},
        {"<html>", "JSON: Unexpected token when reading"},
        {R"({"statusUpdates":[])", "JSON: Unexpected: property 'records' was not encountered"},
        {head + "]}{}", "JSON: Unexpected token when reading"},
        // Readable, but not an answer: it would come the same again.
        {"[]", "Form: Unexpected token type. Expected:'StartObject', was 'StartArray'"},
        {"12", "Form: Unexpected token type. Expected:'StartObject', was 'Integer'"},
        // A required member that is absent or null: taken as empty, it would confirm no block and store no record.
        {"{}", "Form: statusUpdates is a required property for QueryHubDataResponseBody and cannot be null"},
        {R"({"timestamp":"1"})", "Form: statusUpdates is a required property"},
        {R"({"records":[],"statusUpdates":[]})", "Form: statusUpdates is a required property"},
        {R"({"statusUpdates":null,"records":[]})", "Form: statusUpdates is a required property"},
        {R"({"statusUpdates":[]})",
         "Form: records is a required property for QueryHubDataResponseBody and cannot be null"},
        {R"({"statusUpdates":[],"timestamp":"1","syncType":"delta"})", "Form: records is a required property"},
        {R"({"statusUpdates":[],"records":null})", "Form: records is a required property"},
        {R"({"statusUpdates":[],"records":{}})",
         "Form: Unexpected token type. Expected:'StartArray', was 'StartObject'"},
        {R"({"statusUpdates":[],"records":"none"})",
         "Form: Unexpected token type. Expected:'StartArray', was 'String'"},
        {R"({"finished":true,"records":[]})", "Form: Unexpected property name: 'finished'"},
        {R"({"Records":[]})", "Form: Unexpected property name: 'Records'"},
        {head + R"(],"statusUpdates":[]})", "Form: Unexpected or unsupported property name: 'statusUpdates'"},
        {head + R"(],"records":[]})", "Form: Unexpected or unsupported property name: 'records'"},
        {R"({"syncType":"partial"})", "Form: Unexpected value for 'syncType': it is not one of delta, full."},
        {R"({"syncType":3})", "Form: Unexpected value for 'syncType'"},
        {R"({"timestamp":{}})", "Form: Unexpected value for 'timestamp'"},
        {R"({"statusUpdates":[{"status":"done"}]})", "Form: Unexpected value for 'status'"},
        {head + "null]}", "Form: Unexpected value for 'ObjectRecord'"},
        {head + R"({"isDeleted":"maybe"}]})", "Form: Unexpected value for 'isDeleted'"},
        {head + R"({"fields":[]}]})", "Form: Unexpected value for 'fields'"},
        {head + R"({"uid":10}]})", "Form: Unexpected value for 'uid': it is not a text."},
        {head + R"({"lookups":{"site":{}}}]})", "Form: Unexpected value for 'site'"},
        {head + R"({"uid":"a","uid":"b"}]})", "Form: An object of the hub server's answer has a member twice."},
        {head + R"({"fields":{"a":{"b":1,"b":2}}}]})",
         "Form: An object of the hub server's answer has a member twice."},
        {R"({"timestamp":"1","statusUpdates":[],"timestamp":"2")",
         "Form: The hub server's answer has the member 'timestamp' twice."},
        {head + R"(],"finished":true,"finished":false})",
         "Form: The hub server's answer has the member 'finished' twice."},
        {R"({"timestamp":"1","statusUpdates":[],"records":[],"timestamp":"2"})", ""},
        {head + QByteArray(100'000, '['), "Form: The hub server's answer is nested deeper than 256 levels."},
        {head + R"({"fields":{"a":)" + QByteArray(300, '['), "Form: The hub server's answer is nested deeper"},
        // Only a field's value may be a number that no double holds: its type decides.
        {head + R"({"uid":1e999}]})", "Form: A number of the hub server's answer is beyond a double's range."},
        {head + R"({"fields":{},"lookups":{"site":-1e999}}]})", "Form: A number of the hub server's answer"},
        {head + R"({"fields":{}},1e999]})", "Form: A number of the hub server's answer"},
        {R"({"timestamp":1e999})", "Form: A number of the hub server's answer"},
        {R"({"statusUpdates":[{"errorCode":)" + QByteArray(400, '9') + "}]", "Form: A number of the hub server's"},
    };
    for (const auto& [answer, error] : cases) {
        const ReadOutcome whole = ReadWhole(answer);
        // Compares only as many characters as the case gives, so a case may leave out the rest of
        // a long message.
        EXPECT_EQ(whole.Error.left(error.size()), error) << answer.left(80).toStdString();
        // Byte by byte, the same records and the same error text must result; a message that
        // depended on where a piece ends would differ here.
        EXPECT_EQ(ReadInPieces(answer, 1, 1), whole) << answer.left(80).toStdString();
    }
}

TEST(RecordEnumeratorTest, ReadsTheEnumerationsByNameInAnyLetterCaseOrByNumber) {
    // The first two columns are raw JSON, quotes included, because a name and a number differ only
    // in those quotes.
    const std::tuple<QByteArray, QByteArray, SyncType, Status> cases[] = {
        {R"("full")", R"("completed")", SyncType::Full, Status::Completed},
        {R"("Full")", R"("ERROR")", SyncType::Full, Status::Error},
        {"2", "3", SyncType::Full, Status::Unknown},
        {R"("DELTA")", R"("Unknown")", SyncType::Delta, Status::Unknown},
    };
    for (const auto& [syncType, status, expectedSyncType, expectedStatus] : cases) {
        QByteArray answer = R"({"syncType":)" + syncType + R"(,"statusUpdates":[{"blockId":"b","status":)" + status +
                            R"(}],"records":[]})";
        const QueryHubDataResponseBody body =
            RecordEnumerator([&answer] { return std::exchange(answer, {}); }).ReadToEnd();
        EXPECT_EQ(body.SyncType, expectedSyncType) << syncType.toStdString();
        // value(0) gives a default StatusUpdate if the list is empty, so a lost update shows as a
        // failed comparison and not as an access out of bounds.
        EXPECT_EQ(body.StatusUpdates.value(0).Status, expectedStatus) << status.toStdString();
    }
}

TEST(RecordEnumeratorTest, ReadsInvalidUtf8InATextAsReplacementCharacters) {
    // Texts cut inside a character, as a server that truncates by bytes writes them.
    const QByteArray answer = "{\"statusUpdates\":[],\"records\":[{\"uid\":\"o1\xFF\","
                              "\"fields\":{\"note\":\"Gr\xC3\",\"name\":\"\xE6\x97\xA5 \xE6\x97\"}}]}";
    const QueryHubDataResponseBody body = RecordEnumerator(OpenMemoryStream(answer)).ReadToEnd();

    ASSERT_EQ(body.Records.size(), 1);
    EXPECT_EQ(body.Records[0].Uid, u"o1\uFFFD"_s);
    // The lone C3 opens a character of two bytes and becomes one replacement character. E6 97 A5
    // is the complete 日; without its third byte, the two that are left become one replacement
    // each.
    EXPECT_EQ(body.Records[0].Fields, (ValueMap{{"note", u"Gr\uFFFD"_s}, {"name", u"日 \uFFFD\uFFFD"_s}}));
    // In pieces of one byte, 日 is spread over three of them. It must be put together again and not
    // be taken for a cut character.
    EXPECT_EQ(ReadInPieces(answer, 1, 1), ReadWhole(answer));
}

TEST(RecordEnumeratorTest, HandsOutTheRecordsBeforeAFaultAndNeverReportsTheEnd) {
    // The second record has a list as its uid; the third would be readable, but must not be
    // reached past the fault.
    RecordEnumerator answer(OpenMemoryStream(R"({"statusUpdates":[],"records":[{"uid":"a"},{"uid":[]},{"uid":"c"}]})"));

    ASSERT_TRUE(answer.MoveNext());
    EXPECT_EQ(answer.Current().Uid, "a");
    EXPECT_THROW(answer.MoveNext(), JsonException);
    // The fault is kept: a later call throws again. A short or empty list would look like the
    // regular end, and the caller would take a damaged answer for a complete one.
    EXPECT_THROW(answer.Take(10), JsonException);
}

TEST(RecordEnumeratorTest, TellsAFailedReadFromADamagedAnswer) {
    auto file = OpenSample("full.json");
    // A closed device yields no bytes, just as an empty answer does. The reader has to ask the
    // device for its error, or this would be reported as damaged JSON.
    file->close();
    EXPECT_THROWS(RecordEnumerator(std::move(file)), IOException, "could not be read");
}

TEST(RecordEnumeratorTest, TakesOnlyAsMuchOfAnEndlessAnswerAsItHandsOut) {
    // Counts the pieces and is raised before each one: piece 0 is the head, and piece n holds the
    // record with uid n. The list never closes, so a reader that looked for its end would not
    // return.
    int produced = -1;
    RecordEnumerator answer([&]() -> QByteArray {
        if (++produced == 0)
            return R"({"statusUpdates":[],"records":[)";
        return R"({"uid":")" + QByteArray::number(produced) + R"("},)";
    });
    // The constructor has fetched the head and no record yet.
    EXPECT_EQ(produced, 0);

    answer.Skip(2500);
    const QList<ObjectRecord> chunk = answer.Take(1000);
    ASSERT_EQ(chunk.size(), 1000);
    EXPECT_EQ(chunk.first().Uid, "2501");
    // 2,500 records skipped and 1,000 taken need exactly 3,500 pieces. A reader that fetched one
    // piece ahead would show 3,501.
    EXPECT_EQ(produced, 3500);
}

} // namespace
} // namespace Korvid
