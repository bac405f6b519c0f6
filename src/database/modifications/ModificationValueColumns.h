#pragma once

#include "foundation/values/Value.h"

#include <QStringList>

namespace Korvid {

class SqliteRow;

/// The eight typed columns of which one holds a modification's value; a row has two such groups. Immutable.
class ModificationValueColumns {
public:
    static const ModificationValueColumns& OfValue();
    static const ModificationValueColumns& OfBackend();

    /// The value as one of the kinds that have a column, or null. Throws for a value that has no stored form.
    /// An amount and a multiple selection have no column of their own and go to the text one in their text form; a
    /// value that fits no column is refused. Written with every column NULL, either would reach the hub server as a
    /// cleared field, and the change that the user saved would be lost.
    static Value ToStoredForm(const Value& value);

    /// The column that takes a value in stored form; the text column for null.
    const QString& ColumnFor(const Value& storedValue) const;

    struct Content {
        QString Column;
        Korvid::Value Value;
    };
    /// The first column that is not NULL, or else the text column.
    Content Read(const SqliteRow& row) const;

private:
    explicit ModificationValueColumns(const QString& prefix);

    QStringList names_;
};

} // namespace Korvid
