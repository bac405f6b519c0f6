#pragma once

#include "foundation/values/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace Korvid {

/// The current row of a running query, valid only inside the row function. Owned by the database thread.
///
/// Reading a column that the statement does not select, or one of another storage class, throws.
class SqliteRow {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}

    const QStringList& ColumnNames() const;

    /// Where the parts of a business record stand. A system column that is not selected has no index.
    struct RecordLayout {
        std::optional<int> Id, Uid, HashNumber, LocalStatus;
        /// All other columns, with their names in the same order.
        std::vector<int> Fields;
        QStringList FieldNames;
    };

    /// Worked out once for all rows of an execution.
    const RecordLayout& Layout() const;

    /// By storage class: null, 64-bit integer, double, text or bytes.
    Value At(int index) const;
    Value Get(QStringView column) const;

    /// NULL gives a null string.
    QString TextAt(int index) const;
    QString Text(QStringView column) const;

    std::optional<qint64> IntegerAt(int index) const;
    std::optional<qint64> Integer(QStringView column) const;

    /// UTC ticks as an instant with offset zero.
    std::optional<DateTime> Instant(QStringView column) const;

private:
    int IndexOf(QStringView column) const;
    bool HasValueOfClass(int index, int storageClass) const;

    sqlite3_stmt* statement_;
    mutable QStringList columnNames_;
    mutable std::optional<RecordLayout> layout_;
};

} // namespace Korvid
