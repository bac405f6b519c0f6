#pragma once

#include "framework/tasks/Task.h"
#include "platform/files/FileInfo.h"
#include "platform/files/FileStream.h"
#include "platform/files/ReadLimit.h"

#include <QStringList>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

namespace Korvid {

class ZipArchive;

struct DiskInfos {
    double Capacity = 0;
    double FreeSpace = 0;
    double FreePercent = 0;
};

/// Open streams by name.
using StreamDictionary = std::map<QString, std::shared_ptr<QIODevice>>;

/// What a copy does with a file that is at its target already.
enum class CopyMode { KeepExisting, Replace };

/// The application's folders, and the file operations of every component. Any thread may use it. Operations that
/// end in "Async" work on the pool; the others block, and are for threads that may wait, never for the UI thread
/// (checked builds assert that those with an Async twin are not called there once its loop runs). Failures are
/// IOExceptions that name the path.
class IFileManager {
public:
    virtual ~IFileManager() = default;

    /// The folder under which all state lives.
    virtual QString ApplicationDataPath() const = 0;
    /// The base address of the content that is built into the program.
    virtual QString ApplicationBundleBasePath() const = 0;
    QString ApplicationBasePath() const { return ApplicationBundleBasePath(); }
    /// What a read of a whole file or answer that others can size may take into memory.
    virtual const ReadLimits& Limits() const = 0;
    /// Whether files outside the application's own folders can be reached.
    virtual bool GetHasFullFileSystemAccess() const = 0;
    virtual Task<DiskInfos> GetDiskInfosAsync(QString path) = 0;

    // Looking

    /// False for a folder and on any error.
    virtual bool FileExists(const QString& fullPath) const = 0;
    virtual Task<bool> FileExistsAsync(QString directory, QString filename) = 0;
    /// False for a file and on any error.
    virtual bool DirectoryExists(const QString& directory) const = 0;
    virtual Task<bool> DirectoryExistsAsync(QString directory) = 0;
    /// Does not check that the file exists.
    virtual Task<FileInfo> GetFileInfoAsync(QString filePath) = 0;
    /// The full paths of the files directly in the folder whose names match `wildcard` ("*" and "?"), by name.
    virtual QStringList GetFileNames(const QString& path, const QString& wildcard = u"*"_s) const = 0;
    /// The files and folders directly in the folder, by name.
    virtual Task<std::vector<FileInfo>> GetDirectoryListingAsync(QString path) = 0;

    // Reading and writing

    virtual std::unique_ptr<QFile> OpenFile(const QString& path, FileMode mode, FileAccess access,
                                            FileShare share = FileShare::None) = 0;
    std::unique_ptr<QFile> OpenFile(const QString& path, const QString& filename, FileMode mode, FileAccess access) {
        return OpenFile(JoinPath(path, filename), mode, access);
    }
    std::unique_ptr<QFile> GetFileStream(const QString& path, FileMode mode, FileAccess access) {
        return OpenFile(path, mode, access, FileShare::Read);
    }
    /// In the encoding of the byte-order mark, UTF-8 without one. With a `limit`, a larger file is refused
    /// (TooLargeException) before it is read.
    virtual QString ReadAllTextFromFile(const QString& path,
                                        const std::optional<ReadLimit>& limit = std::nullopt) const = 0;
    /// Takes a path, a file URI or an HTTP(S) address. With a `limit`, a larger file or answer is refused
    /// (TooLargeException) and never held whole in memory.
    virtual Task<QString> ReadAllTextFromFileAsync(QString path, std::optional<ReadLimit> limit = std::nullopt) = 0;
    virtual Task<QByteArray> ReadAllBytesAsync(QString path) = 0;
    /// Fails when the file exists.
    virtual Task<> CreateFileAsync(QString path) = 0;
    /// Writes the rest of `content`, which is read on the pool. The file is replaced in one step: a failure, a
    /// cancellation or a crash leaves the old content.
    virtual Task<> WriteToFileAsync(QString path, std::shared_ptr<QIODevice> content, CancellationToken token = {}) = 0;
    Task<> WriteToFileAsync(QString path, const QByteArray& content, CancellationToken token = {}) {
        return WriteToFileAsync(std::move(path), OpenMemoryStream(content), std::move(token));
    }

    // Copying, moving and deleting files

    /// With `KeepExisting`, fails when the destination exists; with `Replace`, puts the copy in its place in one step.
    virtual Task<> CopyFileAsync(QString sourceFilePath, QString destinationFilePath, CopyMode mode) = 0;
    /// Fails when `newPath` exists.
    virtual void RenameFile(const QString& oldPath, const QString& newPath) = 0;
    /// Deletes the file at `path`. A missing file is no error: the file is gone either way. One that stays fails.
    virtual Task<> DeleteFileAsync(QString path) = 0;
    /// The same, blocking, for a file that the caller expects there: a missing one is logged at Warn.
    virtual void DeleteFile(const QString& path) = 0;
    /// The same for a clean-up on a path that is failing already: nothing there is quietly done, a failure is logged
    /// and answered with false.
    bool DeleteFileSafe(const QString& path) noexcept;
    /// The same, on the pool; the caller keeps the manager alive until it ends.
    Task<bool> DeleteFileSafeAsync(QString path);

    // Folders

    /// With all missing parents; an existing folder is no error.
    virtual void CreateDirectory(const QString& path) = 0;
    virtual Task<> CreateDirectoryAsync(QString path) = 0;
    /// Fails when `target` exists.
    virtual void MoveDirectory(const QString& source, const QString& target) = 0;
    /// Fails for a missing folder. Links inside are removed, never followed.
    virtual void DeleteDirectory(const QString& directory, bool recursive) = 0;
    /// Leaves the folder empty.
    virtual void ClearDirectory(const QString& path) = 0;
    /// Replaces the target by a copy of the source tree.
    virtual Task<> CopyAllRecursiveAsync(QString sourceDirectory, QString targetDirectory) = 0;

    // Archives

    /// See ZipArchive::ExtractTo.
    virtual void ExtractArchiveToDirectory(ZipArchive& archive, const QString& directory) = 0;
    /// Packs one file into a new archive; fails when the destination exists.
    virtual Task<> ZipFileInfoAsync(FileInfo file, QString destinationPath) = 0;
    /// The full paths of the log files, oldest first; empty on failure.
    virtual QStringList GetLogFiles() const = 0;
    /// Packs the log files into "logs.zip" beside them and answers its path, or nothing on failure.
    virtual Task<std::optional<QString>> ZipLogFilesAsync() = 0;

    // Dictionaries and downloads

    /// The folder's files whose extension contains `wildcard`, by their names without extension.
    virtual Task<StreamDictionary> ReadInLocalDictionaryAsync(QString path, QString wildcard = {}) = 0;
    /// Downloads the files that the `tagToFilter` elements of an index page name. `wildcard` is a regular expression
    /// for the start of the extension.
    virtual Task<StreamDictionary> ReadInOnlineDictionaryAsync(QUrl uri, QString tagToFilter,
                                                               QString wildcard = {}) = 0;
    /// The whole content at `uri`, in memory.
    virtual Task<std::shared_ptr<QIODevice>> DownloadFileStreamAsync(QUrl uri) = 0;
};

} // namespace Korvid
