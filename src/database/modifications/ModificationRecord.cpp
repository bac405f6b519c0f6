#include "database/modifications/ModificationRecord.h"

#include "database/modifications/ModificationValueColumns.h"
#include "database/sqlite/SqliteRow.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

/// A pasted text can be larger than the log file at which the log rolls; its start tells enough.
constexpr qsizetype ShownCharacters = 1000;

/// Photos, signatures and long texts would flood the log.
QString ShownValue(const Value& value) {
    if (value.IsNullOrUndefined())
        return u"null"_s;
    if (value.IsBytes())
        return Format("({} BYTES)", value.AsBytes().size());
    const QString text = value.ToString();
    if (text.startsWith(u"data:"))
        return u"(A BASE64 STRING)"_s;
    if (text.size() <= ShownCharacters)
        return text;
    // Never half a surrogate pair.
    const qsizetype cut = text.at(ShownCharacters - 1).isHighSurrogate() ? ShownCharacters - 1 : ShownCharacters;
    return Format("{}… ({} CHARACTERS)", text.left(cut), text.size());
}

} // namespace

ModificationRecord ModificationRecord::FromRow(const SqliteRow& row) {
    ModificationValueColumns::Content backend = ModificationValueColumns::OfBackend().Read(row);
    return {
        .ObjectUid = row.Text(u"ObjectUid"),
        .ObjectType = row.Text(u"ObjectType"),
        .Field = row.Text(u"Field"),
        .BlockId = row.Text(u"BlockId"),
        .CreatedAt = DateTime::Parse(row.Text(u"CreatedAt")),
        .UpdatedAt = DateTime::Parse(row.Text(u"UpdatedAt")),
        .SequenceNumber = row.Get(u"SequenceNumber").AsInt64(),
        .OperationType = row.Text(u"OperationType"),
        .DataModelType = row.Text(u"DataModelType"),
        .UidFieldName = row.Text(u"UidFieldName"),
        .StoredValue = ModificationValueColumns::OfValue().Read(row).Value,
        .BackendValue = std::move(backend.Value),
        .BackendColumnName = std::move(backend.Column),
    };
}

bool ModificationRecord::HasField() const {
    return OperationType != ModificationOperation::Create && OperationType != ModificationOperation::Delete;
}

QString ModificationRecord::ToString() const {
    const QString number = SequenceNumber > 0 ? Format(" {}", SequenceNumber) : QString();
    const QString text = Format("Modification{}: Type='{}'; Object='{}'; UID='{}';  Block='{}';", number, OperationType,
                                ObjectType, ObjectUid, BlockId);
    return HasField() ? Format(R"({} Field: \'{}\'; Value: \'{}\';)", text, Field, ShownValue(StoredValue)) : text;
}

} // namespace Korvid
