#pragma once

#include "database/metadata/MetadataRecord.h"
#include "framework/tasks/Task.h"

#include <vector>

namespace Korvid {

/// Direct access to the database for repairs. Any thread; the caller opens the transaction.
class IDatabaseManagerCleanup {
public:
    virtual ~IDatabaseManagerCleanup() = default;

    /// Inserts or replaces, all or none.
    virtual Task<> InsertMetadataRecordsAsync(std::vector<MetadataRecord> metadataRecords) = 0;
};

} // namespace Korvid
