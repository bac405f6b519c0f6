#pragma once

#include "database/attachments/AttachmentStore.h"
#include "database/files/DatabaseFiles.h"
#include "database/manager/DatabaseLifecycle.h"
#include "database/metadata/MetadataStore.h"
#include "database/modifications/ModificationBlockStore.h"
#include "database/modifications/ModificationLog.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/tables/BusinessTables.h"
#include "database/transactions/TransactionStack.h"

namespace Korvid {

/// The collaborators that work on one database file, wired to its connection. Owned by the database thread.
struct LocalDatabase {
    LocalDatabase(const QString& path, std::weak_ptr<ModificationStatusModel> mirror)
        : Files(path), Connection(path), Blocks(Connection, std::move(mirror)) {}

    DatabaseFiles Files;
    SqliteConnection Connection;
    TransactionStack Transactions{Connection};
    MetadataStore Metadata{Connection};
    ModificationLog Modifications{Connection};
    ModificationBlockStore Blocks;
    AttachmentStore Attachments{Connection};
    BusinessTables Tables{Connection};
    DatabaseLifecycle Lifecycle{*this};
};

} // namespace Korvid
