#pragma once

#include <QtGlobal>

namespace Korvid {

class MetadataStore;
class SqliteConnection;

/// Brings the file of an earlier client up to the current schema version. Runs on the database thread.
namespace Migration {

qint64 GetSchemaVersion(SqliteConnection& connection);

/// Stamps the file with the current version, unless a later client has stamped it with a higher one.
void SetDatabaseVersion(SqliteConnection& connection);

/// Runs the steps that the file lacks, all or none. Throws `CorruptDatabaseException`.
void MigrateDatabase(SqliteConnection& connection, MetadataStore& metadata, qint64 currentVersion);

} // namespace Migration
} // namespace Korvid
