#pragma once

#include "database/records/RecordFields.h"
#include "database/schema/DatabaseConstants.h"

#include <QString>

namespace Korvid {

class SqliteRow;

/// One row of a business-object table. A value that may cross threads.
struct DatabaseRecord {
    /// Throws when the statement did not select "$id" and "$uid".
    static DatabaseRecord FromRow(const QString& tableName, const SqliteRow& row);

    QString ToString() const;

    int HashNumber = 0;
    QString TableName;
    qint64 Id = 0;
    QString Uid;
    Korvid::LocalStatus LocalStatus = LocalStatus::Adopted;
    /// The other columns by storage class: null, 64-bit integer, double, text or bytes.
    RecordFields DatabaseFields;
};

} // namespace Korvid
