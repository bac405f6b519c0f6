#include "database/records/DatabaseRecord.h"

#include "database/sqlite/SqliteRow.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

LocalStatus ToLocalStatus(qint64 stored) {
    if (stored < qint64(LocalStatus::Adopted) || stored > qint64(LocalStatus::Deleted))
        throw FormatException(u"Cannot parse LocalStatus"_s);
    return static_cast<LocalStatus>(stored);
}

} // namespace

DatabaseRecord DatabaseRecord::FromRow(const QString& tableName, const SqliteRow& row) {
    using namespace DatabaseConstants;

    DatabaseRecord record;
    record.TableName = tableName;
    std::optional<qint64> id;
    std::vector<Value> values;
    values.reserve(static_cast<size_t>(row.FieldNames().size()));

    const QStringList& columns = row.ColumnNames();
    for (int index = 0; index < columns.size(); ++index) {
        const QString& column = columns[index];
        if (!IsSystemColumn(column))
            values.push_back(row.At(index));
        else if (column == IdColumnName)
            id = row.IntegerAt(index);
        else if (column == UidColumnName)
            record.Uid = row.TextAt(index);
        else if (column == HashNumberColumnName)
            record.HashNumber = static_cast<int>(row.IntegerAt(index).value_or(0));
        else
            record.LocalStatus = ToLocalStatus(row.IntegerAt(index).value_or(0));
    }

    if (!id)
        throw ArgumentException(u"Id value not set!"_s);
    if (record.Uid.isNull())
        throw ArgumentException(u"Uid value not set!"_s);
    record.Id = *id;
    record.DatabaseFields = RecordFields(row.FieldNames(), std::move(values));
    return record;
}

QString DatabaseRecord::ToString() const {
    return Format("Type: '{}'; UID: '{}'; HashNumber: '{}'", TableName, Uid, HashNumber);
}

} // namespace Korvid
