/*
 * Turns a row of the modification log into a record and renders a record as one line of text.
 * Reading takes the value and its backend copy from the two column groups of
 * ModificationValueColumns. Both member ToString variants hand their fields to the static one,
 * which alone fixes the layout and prints the value text as it gets it, so shortening has to
 * happen before that call, in ShownValue.
 */
#include "database/modifications/ModificationRecord.h"

#include "database/modifications/ModificationValueColumns.h"
#include "database/sqlite/SqliteRow.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

/// A pasted text can be larger than the log file at which the log rolls; its start tells enough.
constexpr qsizetype ShownCharacters = 1000;

/// Photos, signatures and long texts would flood the log.
QString ShownValue(const Value& value, const QString& absent) {
    // Null and bytes are dealt with before the conversion to text, so a photo held as bytes is
    // never turned into a string just to be measured.
    if (value.IsNullOrUndefined())
        return absent;
    if (value.IsBytes())
        return Format("({} BYTES)", value.AsBytes().size());
    const QString text = value.ToString();
    if (text.startsWith(u"data:"))
        return u"(A BASE64 STRING)"_s;
    // A text of 1000 characters is shown whole. One of 1001 is cut to 1000, or to 999 when the
    // character at index 999 is a high surrogate, and the note after it gives the full length,
    // 1001.
    if (text.size() <= ShownCharacters)
        return text;
    // Never half a surrogate pair.
    const qsizetype cut = text.at(ShownCharacters - 1).isHighSurrogate() ? ShownCharacters - 1 : ShownCharacters;
    return Format("{}… ({} CHARACTERS)", text.left(cut), text.size());
}

} // namespace

ModificationRecord ModificationRecord::FromRow(const SqliteRow& row) {
    ModificationValueColumns::Content backend = ModificationValueColumns::OfBackend().Read(row);
    // Designated initializers must stand in the order in which the struct declares its fields, so
    // a new field goes to the same place in both.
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

// Only the two operations on whole objects are excluded, so an operation text that is not known
// here counts as one with a field.
bool ModificationRecord::HasField() const {
    return OperationType != ModificationOperation::Create && OperationType != ModificationOperation::Delete;
}

QString ModificationRecord::ToString(const QString& operationType, const QString& objectType, const QString& objectUid,
                                     const QString& blockId, const QString& field, const QString& valueText,
                                     std::optional<qint64> sequenceNumber) {
    // The number brings its own leading space: 7 gives "Modification 7:", and no number gives
    // "Modification:".
    const QString number = sequenceNumber ? Format(" {}", *sequenceNumber) : QString();
    const QString text = Format("Modification{}: Type='{}'; Object='{}'; UID='{}';  Block='{}';", number, operationType,
                                objectType, objectUid, blockId);
    if (operationType == ModificationOperation::Create || operationType == ModificationOperation::Delete)
        return text;
    return Format(R"({} Field: \'{}\'; Value: \'{}\';)", text, field, valueText);
}

QString ModificationRecord::ToString() const {
    return ToString(OperationType, ObjectType, ObjectUid, BlockId, Field, ShownValue(GetValueObject(), u"Null"_s),
                    SequenceNumber);
}

QString ModificationRecord::ToCreatedString() const {
    // The stored value can be passed without a look at the operation, since the static function
    // drops field and value for "create" and "delete".
    return ToString(OperationType, ObjectType, ObjectUid, BlockId, Field, ShownValue(StoredValue, u"null"_s));
}

} // namespace Korvid
