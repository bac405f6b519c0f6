#pragma once

#include "database/tables/Table.h"

/// The layouts of the tables that hold the client's own bookkeeping, as of the current schema version. Immutable.
namespace Korvid::MetaTables {

const Table& Metadata();
const Table& SyncStatus();
const Table& ModificationBlock();
const Table& Modification();
const Table& ModificationBlockQueue();
const Table& AttachmentHandler();

/// In the order of their creation.
std::vector<const Table*> All();

/// The eight typed columns of a modification whose names start with `prefix`, "Value" or "Backend".
std::vector<Column> ValueColumns(const QString& prefix);

} // namespace Korvid::MetaTables
