#include "database/files/DatabaseFiles.h"

#include "database/schema/MetaTables.h"
#include "database/sqlite/SqliteConnection.h"
#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"

#include <QFile>

namespace Korvid {
namespace {

const QString WriteAheadLogSuffix = u"-wal"_s;
const QString SharedMemorySuffix = u"-shm"_s;
const QString JournalSuffix = u"-journal"_s;
const QString BackupSuffix = u".backup"_s;
/// A copy that is not complete yet.
const QString PartialSuffix = u".partial"_s;

void DeleteFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return;
    const QString name = FileInfo(path).Name();
    Log::LogInfo("Deleting file ({}).", name);
    if (!file.remove())
        throw IOException(Format("Could not delete '{}': {}", name, file.errorString()));
}

/// SQLite would apply a leftover log or journal to whatever file has the database's name next.
void DeleteCompanions(const QString& path, const QString& suffix = {}) {
    for (const QString& companion : {WriteAheadLogSuffix, SharedMemorySuffix, JournalSuffix})
        DeleteFile(path + companion + suffix);
}

/// As a drop reports each of the database's own files: also one that is gone already, and whether it is gone now.
void DeleteReported(const QString& path) {
    const QString name = FileInfo(path).Name();
    if (!QFile::exists(path)) {
        Log::LogInfo("Database file ({}) is already removed.", name);
        return;
    }
    DeleteFile(path);
    Log::LogInfo("File {} is deleted: {}", name, QFile::exists(path) ? "False" : "True");
}

void DeleteWithCompanions(const QString& path, const QString& suffix = {}) {
    DeleteFile(path + suffix);
    DeleteCompanions(path, suffix);
}

/// Runs `write`, and leaves no partial copy behind to take up space when it fails.
void WritePartialCopy(const QString& partialPath, const std::function<void()>& write) {
    DeleteWithCompanions(partialPath);
    try {
        write();
    } catch (...) {
        DeleteWithCompanions(partialPath);
        throw;
    }
}

} // namespace

bool DatabaseFiles::DatabaseExists() const {
    return FileSystem::IsFile(path_);
}

bool DatabaseFiles::AnyDatabaseFileExists() const {
    return DatabaseExists() || FileSystem::IsFile(path_ + WriteAheadLogSuffix) ||
           FileSystem::IsFile(path_ + SharedMemorySuffix);
}

bool DatabaseFiles::BackupExists() const {
    return FileSystem::IsFile(path_ + BackupSuffix);
}

qint64 DatabaseFiles::DatabaseSize() const {
    return DatabaseExists() ? FileInfo(path_).Length() : 0;
}

void DatabaseFiles::DeleteDatabase() const {
    for (const QString& suffix : {QString(), WriteAheadLogSuffix, SharedMemorySuffix})
        DeleteReported(path_ + suffix);
    DeleteFile(path_ + JournalSuffix);
}

const QString DatabaseFiles::SetAsideSuffix = u".failed"_s;

void DatabaseFiles::SetAside() const {
    const QString target = path_ + SetAsideSuffix;
    DeleteCompanions(target);
    // The log goes first: a file that arrives without its log would lose the commits in it.
    for (const QString& companion : {WriteAheadLogSuffix, JournalSuffix}) {
        if (FileSystem::IsFile(path_ + companion))
            FileSystem::MoveOver(path_ + companion, target + companion);
    }
    Log::LogWarn("The database file is kept as '{}'.", FileInfo(target).Name());
    FileSystem::MoveOver(path_, target);
    DeleteFile(path_ + SharedMemorySuffix);
}

void DatabaseFiles::DeleteSetAside() const {
    DeleteWithCompanions(path_ + SetAsideSuffix);
}

void DatabaseFiles::DeleteBackup() const {
    DeleteWithCompanions(path_, BackupSuffix);
    DeleteWithCompanions(path_ + PartialSuffix);
}

void DatabaseFiles::BackUp(SqliteConnection& connection) const {
    if (!DatabaseExists())
        throw IOException(u"Database files do not exist."_s);
    const QString partial = path_ + PartialSuffix;
    WritePartialCopy(partial, [&] {
        connection.CopyTo(partial);
        DeleteCompanions(path_, BackupSuffix);
        FileSystem::MoveOver(partial, path_ + BackupSuffix);
    });
}

void DatabaseFiles::PrepareRestore() const {
    if (!BackupExists())
        throw IOException(u"Backup files do not exist."_s);
    const QString partial = path_ + PartialSuffix;
    WritePartialCopy(partial, [&] {
        FileSystem::CopyFile(path_ + BackupSuffix, partial, false);
        // Earlier clients copied the log beside the file. The checkpoint folds it in.
        if (const QString log = path_ + WriteAheadLogSuffix + BackupSuffix; FileSystem::IsFile(log))
            FileSystem::CopyFile(log, partial + WriteAheadLogSuffix, false);

        SqliteConnection copy(partial);
        copy.Checkpoint();
        if (!copy.TableExists(MetaTables::Metadata().TableName))
            throw IOException(u"The backup holds no database."_s);
    });
}

void DatabaseFiles::CompleteRestore() const {
    DeleteCompanions(path_);
    FileSystem::MoveOver(path_ + PartialSuffix, path_);
}

} // namespace Korvid
