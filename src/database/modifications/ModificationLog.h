#pragma once

#include "database/modifications/ModificationRecord.h"

#include <QStringList>

#include <vector>

namespace Korvid {

class SqliteConnection;

/// Writes and reads the table of elementary local changes. Owned by the database thread.
/// Every query gives its records in the order of their recording.
class ModificationLog {
public:
    explicit ModificationLog(SqliteConnection& connection) : connection_(connection) {}

    /// The database supplies the sequence number, the times and the backend copy of the value.
    void Append(ModificationRecord record);

    bool IsEmpty();
    std::vector<ModificationRecord> QueryAll();
    std::vector<ModificationRecord> QueryOfBlocks(const QStringList& blockIds);
    std::vector<ModificationRecord> QueryExceptOfBlocks(const QStringList& blockIds);

private:
    void InsertWithField(const ModificationRecord& record);
    void InsertWithoutField(const ModificationRecord& record);

    SqliteConnection& connection_;
};

} // namespace Korvid
