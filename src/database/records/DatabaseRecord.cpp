/*
 * Builds a record from one table row by the column positions in the row's layout, requiring an id
 * and a uid and letting a missing hash number or status fall back to its default.
 */
#include "database/records/DatabaseRecord.h"

#include "database/sqlite/SqliteRow.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

LocalStatus ToLocalStatus(qint64 stored) {
    // The range is tested before the cast, since a cast alone would accept a number that names no
    // status.
    if (stored < qint64(LocalStatus::Adopted) || stored > qint64(LocalStatus::Deleted))
        throw FormatException(u"Cannot parse LocalStatus"_s);
    return static_cast<LocalStatus>(stored);
}

} // namespace

DatabaseRecord DatabaseRecord::FromRow(const QString& tableName, const SqliteRow& row) {
    const SqliteRow::RecordLayout& layout = row.Layout();
    const std::optional<qint64> id = layout.Id ? row.IntegerAt(*layout.Id) : std::nullopt;

    DatabaseRecord record;
    record.TableName = tableName;
    if (layout.Uid)
        record.Uid = row.TextAt(*layout.Uid);
    if (layout.HashNumber)
        record.HashNumber = static_cast<int>(row.IntegerAt(*layout.HashNumber).value_or(0));
    // A NULL status counts as 0.
    if (layout.LocalStatus)
        record.LocalStatus = ToLocalStatus(row.IntegerAt(*layout.LocalStatus).value_or(0));

    std::vector<Value> values;
    values.reserve(layout.Fields.size());
    for (const int index : layout.Fields)
        values.push_back(row.At(index));

    if (!id)
        throw ArgumentException(u"Id value not set!"_s);
    // Tests for null, not for empty: without a uid column the string keeps its initial null state
    // and is refused here.
    if (record.Uid.isNull())
        throw ArgumentException(u"Uid value not set!"_s);
    record.Id = *id;
    // Names and values are matched by position, so the values must be collected in the order of
    // the layout's fields.
    record.DatabaseFields = RecordFields(layout.FieldNames, std::move(values));
    return record;
}

QString DatabaseRecord::ToString() const {
    return Format("Type: '{}'; UID: '{}'; HashNumber: '{}'", TableName, Uid, HashNumber);
}

} // namespace Korvid
