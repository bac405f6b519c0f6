#pragma once

#include <QString>

namespace Korvid {

class SqliteConnection;

/// The database file, its companions and its backup on the disk. Owned by the database thread.
///
/// A backup or a restore takes effect through one rename, so a crash leaves either the old file or the new one.
class DatabaseFiles {
public:
    explicit DatabaseFiles(QString databasePath) : path_(std::move(databasePath)) {}

    bool DatabaseExists() const;
    /// The database, its write-ahead log or its shared-memory file.
    bool AnyDatabaseFileExists() const;
    bool BackupExists() const;
    /// 0 when there is no file.
    qint64 DatabaseSize() const;

    /// The connection must be closed.
    void DeleteDatabase() const;
    void DeleteBackup() const;
    /// Moves the database and its companions under `SetAsideSuffix`, over what an earlier one left there, so that
    /// its content can still be recovered. The connection must be closed.
    void SetAside() const;
    /// Deletes what `SetAside` kept: a logout takes the user's data off the device, that file too.
    void DeleteSetAside() const;
    static const QString SetAsideSuffix;

    /// The connection must not be in a transaction.
    void BackUp(SqliteConnection& connection) const;

    /// Checks the backup and makes a copy of it beside the database, which stays untouched.
    void PrepareRestore() const;
    /// Puts that copy in the database's place. The connection must be closed.
    void CompleteRestore() const;

private:
    QString path_;
};

} // namespace Korvid
