/*
 * Folds rows that share a uid and a type into one map and checks what becomes of gaps and
 * contradictions between them. Row builds rows with two fields, and a LogCapture made before the
 * merge catches its warning.
 */
#include "data/writes/RecordMerge.h"

#include "framework/errors/Exception.h"
#include "support/logging/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

DatabaseRecord Row(const Value& name, const Value& city, const QString& uid = "c1", const QString& type = "Customer") {
    return {.TableName = type, .Uid = uid, .DatabaseFields = {{"Name", "City"}, {name, city}}};
}

TEST(RecordMerge, TheFirstValueOfEachFieldWinsAndAContradictionIsLogged) {
    const LogCapture log;
    // Null is no value: 'Bonn' fills the gap of the first row, then 'Cologne' contradicts it,
    // while the null name of the third row contradicts nothing. The warning names the rejected
    // value first.
    const std::vector rows{Row("Alpha", nullptr), Row("Alpha", "Bonn"), Row(nullptr, "Cologne")};
    EXPECT_TRUE(MergeDatabaseRecordsForOtherHashNumber(rows) ==
                (ValueMap{{"Name", "Alpha"}, {"City", "Bonn"}, {"$uid", "c1"}, {"$type", "Customer"}}));
    EXPECT_TRUE(log.Text(LogLevel::Warn) == "Inconsistent record detected. Record (Type: 'Customer'; UID: 'c1'; "
                                            "Field: 'City'; Values: 'Cologne' != 'Bonn'");
}

TEST(RecordMerge, AContradictionOfLongValuesIsQuotedBounded) {
    const LogCapture log;
    const std::vector rows{Row("Alpha", QString(100'000, u'b')), Row("Alpha", QString(100'000, u'c'))};
    EXPECT_EQ(MergeDatabaseRecordsForOtherHashNumber(rows)["City"], QString(100'000, u'b'));
    const QString warning = log.Text(LogLevel::Warn);
    // Each value has 100000 characters, so the warning quotes a piece and gives the length.
    EXPECT_TRUE(warning.contains(u"(100000 characters)' != 'bbb"_s)) << qPrintable(warning.left(400));
    EXPECT_LT(warning.size(), 1000);
}

TEST(RecordMerge, OnlyTheRowsOfOneRecordAreMerged) {
    EXPECT_THROW(MergeDatabaseRecordsForOtherHashNumber({}), ArgumentException);
    // The first of these rows differs in its uid alone, the second in its type alone.
    for (const DatabaseRecord& other : {Row("A", "B", "c2"), Row("A", "B", "c1", "Part")}) {
        const std::vector rows{Row("A", "B"), other};
        EXPECT_THROW(MergeDatabaseRecordsForOtherHashNumber(rows), InvalidOperationException);
    }
}

} // namespace
} // namespace Korvid
