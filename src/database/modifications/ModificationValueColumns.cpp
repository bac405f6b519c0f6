/*
 * Maps a value to one of eight typed columns and back. On writing, a value is first reduced to a
 * kind that has a column, and ColumnFor then names that column. On reading, the first filled
 * column decides both the column name and the type of the result. The slot numbers index the list
 * of names, which ties the two directions together.
 */
#include "database/modifications/ModificationValueColumns.h"

#include "database/sqlite/SqliteRow.h"
#include "framework/errors/Exception.h"

namespace Korvid {
namespace {

/// In the order of their precedence on reading.
enum Slot { ByteArray, Int, Long, Double, Float, Bool, Date, String };

/// Earlier clients stored single-precision numbers widened, which turned 0.1 into 0.10000000149.
double ShortestDoubleOf(float number) {
    // Prints the float with the fewest digits that still identify it and reads them as a double,
    // so 0.10000000149 is narrowed, printed as 0.1 and returned as 0.1.
    return Format("{}", number).toDouble();
}

Value FromColumn(Slot slot, const Value& stored) {
    switch (slot) {
    case ByteArray:
        return stored.AsBytes();
    case Int:
        return static_cast<qint32>(stored.AsInt64());
    case Long:
        return stored.AsInt64();
    case Double:
        return stored.AsDouble();
    case Float:
        return ShortestDoubleOf(static_cast<float>(stored.AsDouble()));
    case Bool:
        // Any integer but 0 reads as true.
        return stored.AsInt64() != 0;
    case Date:
        return DateTime::FromUtcTicks(stored.AsInt64());
    case String:
        return stored.AsString();
    }
    Q_UNREACHABLE();
}

// No kind leads to the Float slot, so that column is read but never chosen for writing. Null falls
// to the text column.
Slot SlotFor(ValueKind kind) {
    switch (kind) {
    case ValueKind::Bytes:
        return ByteArray;
    case ValueKind::Int32:
        return Int;
    case ValueKind::Int64:
        return Long;
    case ValueKind::Double:
        return Double;
    case ValueKind::Bool:
        return Bool;
    case ValueKind::DateTime:
        return Date;
    default:
        return String;
    }
}

QString JoinSelection(const ValueList& items) {
    QStringList texts;
    for (const Value& item : items) {
        // One item that is no string refuses the whole list, so no part of a selection is stored
        // alone. The items "a" and "b" become "a;b".
        if (!item.IsString())
            throw NotSupportedException(u"Cannot store a list that holds: "_s + NameOf(item.Kind()));
        texts.append(item.AsString());
    }
    return texts.join(u';');
}

} // namespace

ModificationValueColumns::ModificationValueColumns(const QString& prefix) {
    // The suffixes must stand in the order of Slot, since its numbers index this list. The prefix
    // "Value" gives "ValueByteArray" at 0 and "ValueString" at 7.
    for (const char* suffix : {"ByteArray", "Int", "Long", "Double", "Float", "Bool", "Date", "String"})
        names_.append(prefix + QLatin1StringView(suffix));
}

const ModificationValueColumns& ModificationValueColumns::OfValue() {
    static const ModificationValueColumns columns(u"Value"_s);
    return columns;
}

const ModificationValueColumns& ModificationValueColumns::OfBackend() {
    static const ModificationValueColumns columns(u"Backend"_s);
    return columns;
}

Value ModificationValueColumns::ToStoredForm(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Undefined:
        return nullptr;
    case ValueKind::Decimal:
    case ValueKind::Uri:
        return value.ToString();
    case ValueKind::List:
        return JoinSelection(value.AsList());
    case ValueKind::Map:
    case ValueKind::Handle:
    case ValueKind::Function:
        throw NotSupportedException(u"Cannot store type: "_s + NameOf(value.Kind()));
    default:
        return value;
    }
}

// Expects a value that went through ToStoredForm; a map, which that function refuses, would end up
// at the text column here.
const QString& ModificationValueColumns::ColumnFor(const Value& storedValue) const {
    return names_[SlotFor(storedValue.Kind())];
}

ModificationValueColumns::Content ModificationValueColumns::Read(const SqliteRow& row) const {
    for (int slot = 0; slot < names_.size(); ++slot) {
        // If a row had both the Int and the String column filled, the integer would win, as its
        // slot comes first.
        if (const Value stored = row.Get(names_[slot]); !stored.IsNull())
            return {names_[slot], FromColumn(static_cast<Slot>(slot), stored)};
    }
    return {names_[String], nullptr};
}

} // namespace Korvid
