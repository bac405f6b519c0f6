/*
 * Reads the row on which a statement currently stands. `At` and `Get` give a value of whatever
 * storage class is there, while the text, integer and instant readers accept only their own class
 * or NULL. Column names and the record layout are worked out on first use and kept, so one object
 * can serve many rows cheaply.
 */
#include "database/sqlite/SqliteRow.h"

#include "database/schema/DatabaseConstants.h"
#include "framework/errors/Exception.h"

#include <QSet>
#include <QStringDecoder>

#include <sqlite3.h>

namespace Korvid {
namespace {

QString ReadText(sqlite3_value* value) {
    // The text must be fetched before its length: fetching may convert it to UTF-8, and the byte
    // count refers to the converted form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const QByteArrayView utf8(data, sqlite3_value_bytes(value));
    // QString::fromUtf8 would take a leading U+FEFF for a byte-order mark and drop it.
    if (utf8.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(utf8);
    return QString::fromUtf8(utf8);
}

QByteArray ReadBytes(sqlite3_value* value) {
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    // Copies the bytes, as SQLite's buffer lasts only until the next step or reset. An empty blob
    // comes as a null pointer with length 0 and gives an empty array.
    return QByteArray(data, sqlite3_value_bytes(value));
}

SqliteRow::RecordLayout LayoutOf(const QStringList& columns) {
    using namespace DatabaseConstants;

    // `Fields` and `FieldNames` run in parallel: with the columns `IdColumnName`, a, b the result
    // is `Id` 0, `Fields` 1 and 2, `FieldNames` a and b.
    SqliteRow::RecordLayout layout;
    QSet<QStringView> fieldNames;
    fieldNames.reserve(columns.size());
    for (int index = 0; index < columns.size(); ++index) {
        const QString& column = columns[index];
        if (!IsSystemColumn(column)) {
            // Either value would be taken for the other without a word, as when two joined tables share a name.
            if (fieldNames.contains(column))
                throw ArgumentException(Format("The query gives two columns the name '{}'.", column));
            fieldNames.insert(column);
            layout.Fields.push_back(index);
            layout.FieldNames.append(column);
        } else if (column == IdColumnName) {
            layout.Id = index;
        } else if (column == UidColumnName) {
            layout.Uid = index;
        } else if (column == HashNumberColumnName) {
            layout.HashNumber = index;
        } else {
            // Takes every system column not named above, so a further one needs its own branch.
            layout.LocalStatus = index;
        }
    }
    return layout;
}

} // namespace

const QStringList& SqliteRow::ColumnNames() const {
    if (columnNames_.isEmpty()) {
        const int count = sqlite3_column_count(statement_);
        columnNames_.reserve(count);
        for (int index = 0; index < count; ++index)
            columnNames_.append(QString::fromUtf8(sqlite3_column_name(statement_, index)));
    }
    return columnNames_;
}

const SqliteRow::RecordLayout& SqliteRow::Layout() const {
    // Field names are checked for duplicates only here, so a query read by index may repeat them.
    if (!layout_)
        layout_ = LayoutOf(ColumnNames());
    return *layout_;
}

Value SqliteRow::At(int index) const {
    // One look-up serves all that is asked of the column. That is safe because a single thread owns the connection.
    sqlite3_value* value = sqlite3_column_value(statement_, index);
    // The storage class decides, not the declared type: a bool or an instant was bound as an
    // integer and comes back as one.
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return ReadText(value);
    case SQLITE_BLOB:
        return ReadBytes(value);
    default:
        return nullptr;
    }
}

Value SqliteRow::Get(QStringView column) const {
    return At(IndexOf(column));
}

QString SqliteRow::TextAt(int index) const {
    return HasValueOfClass(index, SQLITE_TEXT) ? ReadText(sqlite3_column_value(statement_, index)) : QString();
}

QString SqliteRow::Text(QStringView column) const {
    return TextAt(IndexOf(column));
}

std::optional<qint64> SqliteRow::IntegerAt(int index) const {
    if (!HasValueOfClass(index, SQLITE_INTEGER))
        return std::nullopt;
    return sqlite3_column_int64(statement_, index);
}

std::optional<qint64> SqliteRow::Integer(QStringView column) const {
    return IntegerAt(IndexOf(column));
}

std::optional<DateTime> SqliteRow::Instant(QStringView column) const {
    const std::optional<qint64> ticks = Integer(column);
    return ticks ? std::optional(DateTime::FromUtcTicks(*ticks)) : std::nullopt;
}

int SqliteRow::IndexOf(QStringView column) const {
    // Case counts here, though SQLite itself ignores it in names. Of two equal names the first is
    // found.
    const qsizetype index = ColumnNames().indexOf(column);
    if (index < 0)
        throw ArgumentException(Format("The query has no column '{}'.", column));
    return static_cast<int>(index);
}

bool SqliteRow::HasValueOfClass(int index, int storageClass) const {
    // SQLite would convert without complaint, reading the text 'abc' as the integer 0. NULL passes
    // as false, which callers turn into a null string or no value.
    const int actual = sqlite3_column_type(statement_, index);
    if (actual != storageClass && actual != SQLITE_NULL)
        throw FormatException(Format("The column '{}' holds a value of an unexpected type.", ColumnNames()[index]));
    return actual == storageClass;
}

} // namespace Korvid
