#pragma once

#include "database/rows/SyncStatusRecord.h"
#include "database/schema/DatabaseConstants.h"

#include <vector>

namespace Korvid {

class SqliteConnection;

/// The download marks in "$SyncStatus": per type an adopted one, and a temporary one that is adopted with the rows.
/// Owned by the database thread.
class SyncStatusStore {
public:
    explicit SyncStatusStore(SqliteConnection& connection) : connection_(connection) {}

    void UpsertTemporary(const SyncStatusRecord& record) const;

    /// Throws `WatermarkNullException` when the hub server sent no mark for one of the types.
    std::vector<SyncStatusRecord> Query(LocalStatus status) const;

    /// A type without a temporary mark keeps its adopted one.
    void Adopt() const;

private:
    SqliteConnection& connection_;
};

} // namespace Korvid
