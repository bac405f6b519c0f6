/*
 * Stands in for SQLite's default file system so that a test can make its files fail. The
 * constructor registers a copy of the real VFS as the default, with opening and deleting replaced;
 * each named file opened through it gets its own method table with reading, writing and flushing
 * replaced. Those free functions reach the switches and the flushed contents through one global
 * pointer, so one disk exists at a time. The mutex guards the list of tables and the flushed
 * contents, while the switches are atomic.
 */
#include "support/database/FaultyDisk.h"

#include "platform/files/FileSystem.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>

namespace Korvid {

struct FaultyDisk::State {
    sqlite3_vfs* RealVfs = sqlite3_vfs_find(nullptr);
    // A full copy keeps the real VFS's file size, so SQLite allocates enough room for the real
    // file object, and whatever is not replaced goes straight to the real functions.
    sqlite3_vfs Vfs = *RealVfs;
    std::atomic<bool> IsFull = false;
    std::atomic<bool> IsUnreadable = false;
    std::atomic<bool> IsWriteProtected = false;

    /// SQLite finds a file's methods through the file, so they can carry what else we need to know about it.
    struct OpenFile : sqlite3_io_methods {
        const sqlite3_io_methods* Real;
        QString Name;
    };

    std::mutex Mutex;
    // Open files point into these tables, so they stay until the disk itself goes.
    std::vector<std::unique_ptr<OpenFile>> Files;
    std::map<QString, QByteArray> Flushed;
};

namespace {

using OpenFile = FaultyDisk::State::OpenFile;

FaultyDisk::State* disk = nullptr;

// The cast holds because the functions that use it are installed only in an OpenFile table.
const OpenFile& InfoOf(sqlite3_file* file) {
    return *static_cast<const OpenFile*>(file->pMethods);
}

QString NameOfPath(const char* path) {
    return QFileInfo(QFile::decodeName(path)).fileName();
}

int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    return disk->IsUnreadable ? SQLITE_IOERR_READ : InfoOf(file).Real->xRead(file, data, size, offset);
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    return disk->IsFull ? SQLITE_FULL : InfoOf(file).Real->xWrite(file, data, size, offset);
}

// Takes the whole file as its flushed state. It reads through the real methods, so an unreadable
// disk does not disturb the copy. A file of 150000 bytes is read as 65536, 65536 and 18928.
int Sync(sqlite3_file* file, int flags) {
    const OpenFile& info = InfoOf(file);
    sqlite3_int64 size = 0;
    info.Real->xFileSize(file, &size);
    QByteArray content(size, '\0');
    // The real file system reads less than 128 KB at a time.
    constexpr sqlite3_int64 Step = 64 * 1024;
    for (sqlite3_int64 offset = 0; offset < size; offset += Step)
        info.Real->xRead(file, content.data() + offset, static_cast<int>(std::min(Step, size - offset)), offset);

    const std::lock_guard lock(disk->Mutex);
    disk->Flushed[info.Name] = content;
    return info.Real->xSync(file, flags);
}

int Open(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    // Only the main database file is affected, not its journals, and only when it is opened: files
    // already open keep their mode.
    const bool openReadOnly = disk->IsWriteProtected && (flags & SQLITE_OPEN_MAIN_DB);
    if (openReadOnly)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int result = disk->RealVfs->xOpen(disk->RealVfs, path, file, flags, outFlags);
    // SQLite opens temporary files without a path. They keep the real methods and are never
    // recorded.
    if (result != SQLITE_OK || !path)
        return result;
    // SQLite learns from these flags that it got a read-only database.
    if (openReadOnly && outFlags)
        *outFlags = flags;

    auto info = std::make_unique<OpenFile>(OpenFile{*file->pMethods, file->pMethods, NameOfPath(path)});
    info->xRead = Read;
    info->xWrite = Write;
    info->xSync = Sync;
    file->pMethods = info.get();
    const std::lock_guard lock(disk->Mutex);
    disk->Files.push_back(std::move(info));
    return result;
}

int Delete(sqlite3_vfs*, const char* path, int syncDirectory) {
    const std::lock_guard lock(disk->Mutex);
    // A deleted file, such as a finished journal, must not come back in the copy.
    disk->Flushed.erase(NameOfPath(path));
    return disk->RealVfs->xDelete(disk->RealVfs, path, syncDirectory);
}

} // namespace

FaultyDisk::FaultyDisk() : state_(std::make_unique<State>()) {
    Q_ASSERT(!disk);
    disk = state_.get();
    state_->Vfs.zName = "faulty";
    state_->Vfs.xOpen = Open;
    state_->Vfs.xDelete = Delete;
    sqlite3_vfs_register(&state_->Vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&state_->Vfs);
    // Connections opened from here on use the real disk again.
    sqlite3_vfs_register(state_->RealVfs, 1);
    disk = nullptr;
}

void FaultyDisk::SetFull(bool isFull) {
    state_->IsFull = isFull;
}

void FaultyDisk::SetUnreadable(bool isUnreadable) {
    state_->IsUnreadable = isUnreadable;
}

void FaultyDisk::SetWriteProtected(bool isWriteProtected) {
    state_->IsWriteProtected = isWriteProtected;
}

void FaultyDisk::CopyFlushedFilesTo(const QString& folder) const {
    const std::lock_guard lock(state_->Mutex);
    for (const auto& [name, content] : state_->Flushed)
        FileSystem::Replace(JoinPath(folder, name), content);
}

} // namespace Korvid
