/*
 * Builds the parts that work on one database file in declaration order and lets them share a
 * single connection. Parts refer to each other by reference, so the order of the members matters
 * and the object must stay at one address.
 */
#pragma once

#include "database/attachments/AttachmentStore.h"
#include "database/files/DatabaseFiles.h"
#include "database/manager/DatabaseLifecycle.h"
#include "database/manager/InstalledCommands.h"
#include "database/metadata/MetadataStore.h"
#include "database/modifications/ModificationBlockStore.h"
#include "database/modifications/ModificationLog.h"
#include "database/rows/SyncStatusStore.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/tables/BusinessTables.h"
#include "database/transactions/TransactionStack.h"

namespace Korvid {

/// The collaborators that work on one database file, wired to its connection. Owned by the database thread.
struct LocalDatabase {
    // Only the members that need a parameter are listed; the others are set up by their
    // initializers below.
    LocalDatabase(const QString& path, std::weak_ptr<ModificationStatusModel> mirror,
                  std::shared_ptr<IDateTimeService> clock)
        : Files(path),
          Connection(path),
          Blocks(Connection, std::move(mirror)),
          Commands(Connection, Metadata, std::move(clock)) {}

    DatabaseFiles Files;
    // Declared before the parts that refer to it, so it is opened before them and closed after
    // them.
    SqliteConnection Connection;
    TransactionStack Transactions{Connection};
    MetadataStore Metadata{Connection};
    ModificationLog Modifications{Connection};
    ModificationBlockStore Blocks;
    AttachmentStore Attachments{Connection};
    BusinessTables Tables{Connection};
    // Takes a reference to `Metadata`, which must stay declared above it.
    InstalledCommands Commands;
    SyncStatusStore SyncStatus{Connection};
    // Stays last: it receives the whole struct, so the other members must exist before it and
    // outlive it.
    DatabaseLifecycle Lifecycle{*this};
};

} // namespace Korvid
