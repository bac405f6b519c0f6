#pragma once

#include "framework/tasks/Task.h"

#include <exception>

namespace Korvid {

/// The outcome of opening the database. Any thread.
class IDatabaseManagerInitialization {
public:
    virtual ~IDatabaseManagerInitialization() = default;

    /// Why the file could not be migrated, or null. Completes once the file has been opened, if there is one.
    /// A full or failing disk is no such reason: the file is sound, and its migration is tried again.
    virtual Task<std::exception_ptr> DatabaseInitializationIssueAsync() = 0;
    /// Whether an initial synchronization has set it up. Creates no file.
    virtual Task<bool> DoesDatabaseExistAsync() = 0;
};

} // namespace Korvid
