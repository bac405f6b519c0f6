#pragma once

#include "database/metadata/MetadataRecord.h"
#include "framework/tasks/Task.h"

#include <vector>

namespace Korvid {

struct BaseObjectDefinition;

/// Direct access to the database for repairs. Any thread; the caller opens the transaction.
class IDatabaseManagerCleanup {
public:
    virtual ~IDatabaseManagerCleanup() = default;

    /// Inserts or replaces, all or none.
    virtual Task<> InsertMetadataRecordsAsync(std::vector<MetadataRecord> metadataRecords) = 0;
    /// Deletes, in the table of a flat definition, the rows that downloaded ones replace, and the downloaded deletions.
    virtual Task<> CleanupRecordsAsync(const BaseObjectDefinition& definition) = 0;
};

} // namespace Korvid
