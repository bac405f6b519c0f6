/*
 * Folds the rows that one record has at several places into a single value map. The rows must
 * first prove to share a uid and a type; then the columns are merged one by one, and the two
 * system properties are set last.
 */
#include "data/writes/RecordMerge.h"

#include "data/queries/SystemProperties.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

void RequireOneRecord(std::span<const DatabaseRecord> rows) {
    if (rows.empty())
        throw ArgumentException(u"No records to merge."_s);
    // Comparing neighbours is enough, because equality carries along the rows: for the uids a, a,
    // b the pair a, b is found. A single row passes.
    const auto allShare = [&](QString DatabaseRecord::* member) {
        return std::ranges::adjacent_find(rows, std::not_equal_to(), member) == rows.end();
    };
    if (!allShare(&DatabaseRecord::Uid))
        throw InvalidOperationException(u"Unable to merge different records. UIDs are not same."_s);
    if (!allShare(&DatabaseRecord::TableName))
        throw InvalidOperationException(u"Unable to merge different records. Types are not same."_s);
}

Value MergeColumn(std::span<const DatabaseRecord> rows, const QString& name) {
    Value merged = nullptr;
    for (const DatabaseRecord& row : rows) {
        const Value* value = row.DatabaseFields.Find(name);
        if (!value || value->IsNullOrUndefined())
            continue;
        // Empty values were skipped above, so null here means that no row has given a value yet.
        // The values null, 5, 7 give 5 and one warning, for the 7.
        if (merged.IsNull()) {
            merged = *value;
        } else if (*value != merged) {
            Log::LogWarn("Inconsistent record detected. Record (Type: '{}'; UID: '{}'; Field: '{}'; "
                         "Values: '{}' != '{}'",
                         row.TableName, row.Uid, name, Excerpt(*value), Excerpt(merged));
        }
    }
    return merged;
}

} // namespace

ValueMap MergeDatabaseRecordsForOtherHashNumber(std::span<const DatabaseRecord> databaseRecords) {
    RequireOneRecord(databaseRecords);
    const DatabaseRecord& first = databaseRecords.front();
    ValueMap merged;
    // The first row's names decide the columns of the result: a name that only a later row carries
    // is not taken over.
    for (const QString& name : first.DatabaseFields.Names())
        merged.Append(name, MergeColumn(databaseRecords, name));
    merged.Set(SystemProperties::Uid, first.Uid);
    merged.Set(SystemProperties::Type, first.TableName);
    return merged;
}

} // namespace Korvid
