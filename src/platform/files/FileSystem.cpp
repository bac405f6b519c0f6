/*
 * Carries out changes to files and folders so that a failure shows as an IOException with the
 * path. Paths pass through Native, and steps of the standard library run inside Checked, which
 * translates their errors. New file content goes through WriteAndSwap, which fills a temporary
 * file and swaps it in at the end, so readers see the old content or the new, never a half. Moving
 * and copying trees combine the small helpers, and there the order of checking, copying and
 * deleting decides what survives a failure.
 */
#include "platform/files/FileSystem.h"

#include "foundation/logging/Log.h"
#include "foundation/streams/FileUtils.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"

#include <QSaveFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Korvid::FileSystem {
namespace {

namespace fs = std::filesystem;

// Bounds the memory one copy needs, and also how much is copied between two looks at the
// cancellation token.
constexpr qint64 CopyChunkSize = 1024 * 1024;

fs::path Native(const QString& path) {
    if (path.isEmpty() || path.contains(QChar()))
        throw IOException(Format("'{}' is not a valid path.", path));
    return QFile::encodeName(path).toStdString();
}

/// Runs `step` and reports its file-system error in our own form.
template <class Step>
auto Checked(const char* action, const QString& path, Step step) {
    // Only the library's own error is translated. An IOException thrown inside `step`, such as by
    // Native for a second path, passes through unchanged.
    try {
        return step(Native(path));
    } catch (const fs::filesystem_error& error) {
        // ThrowFileError takes its reason from errno, so a missing file still ends as
        // FileNotFoundException and a full disk as DiskFullException.
        errno = error.code().value();
        ThrowFileError(action, path);
    }
}

// symlink_status does not follow links, so a dangling link counts as present too.
void RequireAbsent(const QString& path) {
    if (Checked("find", path, [](const fs::path& native) { return fs::exists(fs::symlink_status(native)); }))
        throw IOException(Format("'{}' already exists.", path));
}

// Links are copied as links. This holds for `source` itself, so a caller that wants the folder
// behind a link must resolve it first.
void CopyTree(const QString& source, const QString& target) {
    Checked("copy", source, [&](const fs::path& native) {
        fs::copy(native, Native(target), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    });
}

// An absent path is no error, and a link is removed without touching what it points to.
void DeleteTree(const QString& path) {
    Checked("delete", path, [](const fs::path& native) { fs::remove_all(native); });
}

void WriteAndSwap(const QString& path, QIODevice& content, const CancellationToken& token,
                  std::optional<QFile::Permissions> permissions) {
    // Refused as every other step refuses it: the system would end the name at the NUL and write another file.
    Native(path);
    // Until commit() the data sits in a temporary file, which an exception discards; the file at
    // `path` keeps its old content.
    QSaveFile file(path);
    const auto require = [&](bool hasSucceeded) {
        if (!hasSucceeded)
            ThrowFileError("write", path);
    };
    require(file.open(QIODevice::WriteOnly));
    // Set before the first byte goes in, so that private content is not written under wider
    // permissions.
    if (permissions)
        require(file.setPermissions(*permissions));
    QByteArray chunk(CopyChunkSize, Qt::Uninitialized);
    qint64 count = 0;
    // 2.5 MiB arrive as chunks of 1, 1 and 0.5 MiB, with a look at the token before each. Empty
    // content runs through once, writes nothing and still commits an empty file.
    do {
        token.ThrowIfCancellationRequested();
        count = content.read(chunk.data(), chunk.size());
        if (count < 0)
            throw IOException(Format("Could not read the content for '{}': {}", path, content.errorString()));
        if (!FileUtils::WriteWhole(file, QByteArrayView(chunk.constData(), count)))
            ThrowWriteError(file, path);
    } while (count > 0 && !content.atEnd());
    // commit() alone notices neither a short write nor buffered bytes that find no room.
    if (!FileUtils::WriteWhole(file, {}))
        ThrowWriteError(file, path);
    require(file.commit());
}

} // namespace

// Opening for reading is enough for fsync and works for folders too, where it secures the entries,
// that is, the names of new or renamed files.
void FlushToDisk(const QString& path) {
    const int descriptor = ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowFileError("open", path);
    const auto closer = qScopeGuard([descriptor] { ::close(descriptor); });
    // EINVAL: a file system that has no way to flush a folder.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        ThrowFileError("flush", path);
}

void FlushTreeToDisk(const QString& folder) {
    const fs::path root = Native(folder);
    Checked("flush", folder, [&](const fs::path&) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            // Opening a link would flush its target, which may lie outside the folder or be
            // missing.
            if (!entry.is_symlink())
                FlushToDisk(QFile::decodeName(entry.path().c_str()));
        }
    });
    // The iterator does not yield the folder itself, so its own entries are flushed here.
    FlushToDisk(folder);
}

bool IsFile(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar()) && QFileInfo(path).isFile();
}

bool IsDirectory(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar()) && QFileInfo(path).isDir();
}

void RequireDirectory(const QString& path) {
    if (!IsDirectory(path))
        throw IOException(Format("Could not find the folder '{}'.", path));
}

// Links and ".." are resolved first, and parts that do not exist yet are allowed. Against "/a/b",
// the path "/a/b/c" gives "c" and is inside, "/a/bc" gives "../bc" and is not. A folder counts as
// inside itself, as the relative path is then ".".
bool IsInside(const QString& path, const QString& folder) {
    return Checked("resolve", path, [&](const fs::path& native) {
        const auto resolve = [](const fs::path& any) { return fs::weakly_canonical(fs::absolute(any)); };
        const fs::path relative = resolve(native).lexically_relative(resolve(Native(folder)));
        return !relative.empty() && *relative.begin() != "..";
    });
}

std::vector<FileInfo> List(const QString& folder) {
    std::vector<FileInfo> items;
    Checked("list", folder, [&](const fs::path& native) {
        for (const fs::directory_entry& entry : fs::directory_iterator(native)) {
            const QString path = QFile::decodeName(entry.path().c_str());
            // With an error code the tests return false instead of throwing, so one unreadable
            // entry is left out and the listing goes on. Pipes, sockets and dangling links are
            // left out too; a link to a folder counts as a folder.
            std::error_code unreadable;
            if (entry.is_directory(unreadable))
                items.emplace_back(path, FileInfo::FileType::Directory);
            else if (entry.is_regular_file(unreadable))
                items.emplace_back(path);
        }
    });
    // The system returns entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(items, std::less(), &FileInfo::FullName);
    return items;
}

std::vector<FileInfo> ListFiles(const QString& folder) {
    std::vector<FileInfo> files = List(folder);
    std::erase_if(files, [](const FileInfo& item) { return item.Type() != FileInfo::FileType::File; });
    return files;
}

void CreateDirectories(const QString& path) {
    Checked("create the folder", path, [](const fs::path& native) { fs::create_directories(native); });
}

// Also narrows a folder that already existed. Parents created on the way keep their default
// permissions.
void CreatePrivateDirectory(const QString& path) {
    CreateDirectories(path);
    Checked("protect", path, [](const fs::path& native) { fs::permissions(native, fs::perms::owner_all); });
}

void DeleteDirectory(const QString& path, bool recursive) {
    // Both branches below would delete a plain file as well. Without `recursive`, a folder that
    // still has content is an error.
    RequireDirectory(path);
    if (recursive)
        DeleteTree(path);
    else
        Checked("delete", path, [](const fs::path& native) { fs::remove(native); });
}

// Only the entries go; the folder stays, and with it its permissions.
void ClearDirectory(const QString& path) {
    Checked("clear", path, [](const fs::path& native) {
        for (const fs::directory_entry& entry : fs::directory_iterator(native))
            fs::remove_all(entry);
    });
}

// Returns false only when nothing was there; every other failure throws.
bool DeleteFile(const QString& path) {
    if (::unlink(Native(path).c_str()) == 0)
        return true;
    if (errno != ENOENT)
        ThrowFileError("delete", path);
    return false;
}

// A file that was already absent counts as success, as DeleteFile does not throw for it.
bool TryDeleteFile(const QString& path) {
    try {
        DeleteFile(path);
        return true;
    } catch (...) {
        Log::LogErrorException(std::current_exception());
        return false;
    }
}

void Move(const QString& source, const QString& target) {
    // RENAME_NOREPLACE checks the target and renames in one step, so a target that appears
    // meanwhile is not overwritten.
    if (::renameat2(AT_FDCWD, Native(source).c_str(), AT_FDCWD, Native(target).c_str(), RENAME_NOREPLACE) == 0)
        return;
    // Kept because the check below may change errno.
    const int reason = errno;
    // Gives an existing target its clear message, and must precede the plain rename below, which
    // would replace a file silently.
    RequireAbsent(target);
    // A rename cannot cross file systems. The source is deleted only after the copy has succeeded,
    // so a failed copy leaves it whole.
    if (reason == EXDEV) {
        CopyTree(source, target);
        DeleteTree(source);
    } else {
        // Some network and removable file systems know only the plain rename; any other cause shows again.
        Checked("move", source, [&](const fs::path& native) { fs::rename(native, Native(target)); });
    }
}

void MoveOver(const QString& source, const QString& target) {
    // The content must reach the disk before the rename does; otherwise a power failure could
    // leave the target's name on incomplete data. The last flush secures the rename itself.
    FlushToDisk(source);
    Checked("move", source, [&](const fs::path& native) { fs::rename(native, Native(target)); });
    FlushToDisk(QFileInfo(target).absolutePath());
}

void Replace(const QString& path, QIODevice& content, const CancellationToken& token) {
    WriteAndSwap(path, content, token, std::nullopt);
}

void ReplacePrivately(const QString& path, const QByteArray& content) {
    // The temporary stream lives until the end of this statement, and so through the whole write.
    WriteAndSwap(path, *OpenMemoryStream(content), {}, QFile::ReadOwner | QFile::WriteOwner);
}

void Replace(const QString& path, const QByteArray& content) {
    Replace(path, *OpenMemoryStream(content));
}

void CopyFile(const QString& source, const QString& target, bool overwrite) {
    const auto content = OpenFileStream(source, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
    // The source is already open here, so a missing source is reported before an existing target,
    // and a refusal has written nothing.
    if (!overwrite)
        RequireAbsent(target);
    Replace(target, *content);
}

void ReplaceByCopy(const QString& source, const QString& target) {
    RequireDirectory(source);
    // Deleting the target would take the source with it, or the copy would never end.
    if (IsInside(source, target) || IsInside(target, source))
        throw IOException(Format("Could not copy '{}' to '{}': one contains the other.", source, target));
    // Removes old files that the source does not have; CopyTree would also fail on files already
    // there.
    DeleteTree(target);
    // Resolved, because CopyTree would copy a source that is a link as a mere link.
    CopyTree(QFileInfo(source).canonicalFilePath(), target);
}

} // namespace Korvid::FileSystem
