/*
 * Puts a uniform layer over the functions for files, folders, archives and downloads. Blocking
 * methods work on the calling thread; the asynchronous ones largely hand the same functions to the
 * worker pool. The lambdas of FileManager own copies of their arguments and leave the manager
 * alone, so they can outlast the call and the object. Downloads get their client from
 * NewHttpClient before the first wait. The clean-up pair at the end belongs to the interface
 * itself and turns an exception into a log entry and false.
 */
#include "platform/files/FileManager.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileDictionaries.h"
#include "platform/files/FileNotFoundException.h"
#include "platform/files/FileSystem.h"
#include "platform/files/LogArchive.h"
#include "platform/files/ZipArchive.h"
#include "platform/files/ZipWriter.h"
#include "platform/http/IHttpClientProvider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <sys/statvfs.h>

namespace Korvid {
namespace {

// `work` runs after the calling method has returned, so it must own what it uses: capture by
// value, never by reference to a parameter.
template <class Work>
auto OnPoolAsync(Work work) {
    return Executor::Pool()->RunAsync(std::move(work));
}

/// The blocking twins of the Async calls wait for the disk, which may take seconds on a busy device: on the UI thread,
/// once its loop runs, that would be a frozen window. Before the loop and on every other thread they are fine.
void AssertMayBlock() {
    // Q_ASSERT_X disappears in builds without assertions, which would leave this variable unused.
    [[maybe_unused]] const QCoreApplication* application = QCoreApplication::instance();
    Q_ASSERT_X(!application || QThread::currentThread() != application->thread() ||
                   QThread::currentThread()->loopLevel() == 0,
               "FileManager", "a blocking file call on the UI thread while its loop runs: await the Async twin");
}

// Logs and then rethrows, so that the blocking and the pooled call leave the same trace and the
// caller still learns of the failure.
void CreateDirectoryOrLog(const QString& path) {
    try {
        FileSystem::CreateDirectories(path);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Could not create directory "_s + path);
        throw;
    }
}

} // namespace

FileManager::FileManager(QString applicationDataPath, std::shared_ptr<IHttpClientProvider> http, ReadLimits limits)
    : applicationDataPath_(std::move(applicationDataPath)), http_(std::move(http)), limits_(std::move(limits)) {}

QString FileManager::ApplicationBundleBasePath() const {
    return u"qrc:///"_s;
}

bool FileManager::GetHasFullFileSystemAccess() const {
    // The desktop has no settings page that grants one program the whole file system, so a refusal offers none; it
    // is logged as any other failure of the probe.
    try {
        FileSystem::List(QDir::rootPath());
        return true;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "Probe file system access failed unexpectedly");
        return false;
    }
}

Task<DiskInfos> FileManager::GetDiskInfosAsync(QString path) {
    return OnPoolAsync([path] {
        struct statvfs disk;
        if (::statvfs(QFile::encodeName(path).constData(), &disk) != 0)
            ThrowFileError("measure the disk of", path);
        // The multiplication is done in double, so large block counts cannot overflow. `f_bavail`
        // counts what an unprivileged program may use, which can be less than all free blocks.
        // With 1000 blocks of 4096 bytes and 250 available, this gives 4096000, 1024000 and 25
        // percent.
        const double capacity = double(disk.f_blocks) * double(disk.f_frsize);
        const double free = double(disk.f_bavail) * double(disk.f_frsize);
        return DiskInfos{capacity, free, free / capacity * 100.0};
    });
}

bool FileManager::FileExists(const QString& fullPath) const {
    AssertMayBlock();
    return FileSystem::IsFile(fullPath);
}

Task<bool> FileManager::FileExistsAsync(QString directory, QString filename) {
    return OnPoolAsync([path = JoinPath(directory, filename)] { return FileSystem::IsFile(path); });
}

bool FileManager::DirectoryExists(const QString& directory) const {
    AssertMayBlock();
    return FileSystem::IsDirectory(directory);
}

Task<bool> FileManager::DirectoryExistsAsync(QString directory) {
    return OnPoolAsync([directory] { return FileSystem::IsDirectory(directory); });
}

Task<FileInfo> FileManager::GetFileInfoAsync(QString filePath) {
    co_return FileInfo(filePath);
}

QStringList FileManager::GetFileNames(const QString& path, const QString& wildcard) const {
    // Escaping first makes every special character literal, then only the escaped "*" and "?" get
    // their wildcard meaning back. "log?.txt" becomes "log\?\.txt" and then "log.\.txt", which
    // accepts "log1.txt" but neither "log12.txt" nor "log1_txt". In the other order the escape
    // would undo the wildcards.
    const QString pattern = QRegularExpression::escape(wildcard).replace(u"\\*"_s, u".*"_s).replace(u"\\?"_s, u"."_s);
    // Anchored, so that the pattern must cover the whole name: "*.pdf" does not accept
    // "a.pdf.bak". Upper and lower case differ.
    const QRegularExpression matcher(QRegularExpression::anchoredPattern(pattern));
    QStringList names;
    for (const FileInfo& file : FileSystem::ListFiles(path)) {
        if (matcher.match(file.Name()).hasMatch())
            names.append(JoinPath(path, file.Name()));
    }
    return names;
}

Task<std::vector<FileInfo>> FileManager::GetDirectoryListingAsync(QString path) {
    return OnPoolAsync([path] { return FileSystem::List(path); });
}

std::unique_ptr<QFile> FileManager::OpenFile(const QString& path, FileMode mode, FileAccess access, FileShare share) {
    return OpenFileStream(path, mode, access, share);
}

QString FileManager::ReadAllTextFromFile(const QString& path, const std::optional<ReadLimit>& limit) const {
    AssertMayBlock();
    return DecodeText(ReadFileBytes(path, limit));
}

Task<QString> FileManager::ReadAllTextFromFileAsync(QString path, std::optional<ReadLimit> limit) {
    // A plain path is never parsed as a URI: "#", "?" and "%" are ordinary characters in it.
    static const QRegularExpression startsWithScheme(u"^[A-Za-z][A-Za-z0-9+.-]*:/"_s);
    if (startsWithScheme.match(path).hasMatch()) {
        const QUrl uri(path);
        if (!uri.isValid())
            throw NotSupportedException(Format("Cannot read file from path: '{}'", path));
        // An error answer is a failure, never the text of the file.
        if (uri.scheme() == u"http" || uri.scheme() == u"https")
            co_return DecodeText(co_await DownloadAsync(NewHttpClient(), uri, limit));
        path = uri.path();
    }
    co_return co_await OnPoolAsync([path, limit] { return DecodeText(ReadFileBytes(path, limit)); });
}

Task<QByteArray> FileManager::ReadAllBytesAsync(QString path) {
    return OnPoolAsync([path] { return ReadFileBytes(path); });
}

Task<> FileManager::CreateFileAsync(QString path) {
    // The returned stream is dropped at once, which closes the file and leaves it empty. CreateNew
    // makes an existing file a failure and keeps its content.
    return OnPoolAsync([path] { OpenFileStream(path, FileMode::CreateNew, FileAccess::Write, FileShare::ReadWrite); });
}

Task<> FileManager::WriteToFileAsync(QString path, std::shared_ptr<QIODevice> content, CancellationToken token) {
    // The lambda shares ownership of `content` and reads it on a pool thread, so the caller must
    // not use the device until the task is done.
    return OnPoolAsync([path, content, token] { FileSystem::Replace(path, *content, token); });
}

Task<> FileManager::CopyFileAsync(QString sourceFilePath, QString destinationFilePath, CopyMode mode) {
    return OnPoolAsync([=] { FileSystem::CopyFile(sourceFilePath, destinationFilePath, mode == CopyMode::Replace); });
}

void FileManager::RenameFile(const QString& oldPath, const QString& newPath) {
    // FileExists follows links and accepts regular files only, so a folder or a dangling link is
    // also reported as not found. An existing `newPath` is refused by Move.
    if (!FileExists(oldPath))
        throw FileNotFoundException(Format("Could not find the file '{}'.", oldPath));
    FileSystem::Move(oldPath, newPath);
}

Task<> FileManager::DeleteFileAsync(QString path) {
    // The result is dropped: a missing file passes silently here, while DeleteFile logs a warning
    // for it.
    return OnPoolAsync([path] { FileSystem::DeleteFile(path); });
}

void FileManager::DeleteFile(const QString& path) {
    AssertMayBlock();
    // The caller expected a file there; a bare name in place of a path is the usual cause.
    if (!FileSystem::DeleteFile(path)) {
        Log::LogWarn("Path {} could not be found and therefore not deleted. (If you only see a file name instead of "
                     "path in this message: That's why)",
                     path);
    }
}

void FileManager::CreateDirectory(const QString& path) {
    AssertMayBlock();
    CreateDirectoryOrLog(path);
}

Task<> FileManager::CreateDirectoryAsync(QString path) {
    return OnPoolAsync([path] { CreateDirectoryOrLog(path); });
}

void FileManager::MoveDirectory(const QString& source, const QString& target) {
    try {
        // Move would take a plain file just as well, so the check for a folder has to come first.
        FileSystem::RequireDirectory(source);
        FileSystem::Move(source, target);
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               Format("Could not move directory from {} to {}", source, target));
        throw;
    }
}

void FileManager::DeleteDirectory(const QString& directory, bool recursive) {
    try {
        FileSystem::DeleteDirectory(directory, recursive);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Could not delete directory "_s + directory);
        throw;
    }
}

void FileManager::ClearDirectory(const QString& path) {
    FileSystem::ClearDirectory(path);
}

Task<> FileManager::CopyAllRecursiveAsync(QString sourceDirectory, QString targetDirectory) {
    // The target is replaced and not merged: what it held before is gone afterwards.
    return OnPoolAsync([=] { FileSystem::ReplaceByCopy(sourceDirectory, targetDirectory); });
}

void FileManager::ExtractArchiveToDirectory(ZipArchive& archive, const QString& directory) {
    archive.ExtractTo(directory);
}

Task<> FileManager::ZipFileInfoAsync(FileInfo file, QString destinationPath) {
    return OnPoolAsync([file, destinationPath] {
        try {
            ZipWriter writer(destinationPath);
            writer.AddFile(file.Name(), file.FullName());
            // Comes last, so that an exception from AddFile leaves the archive uncommitted.
            writer.Commit();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), "Zipping of file failed.");
            throw;
        }
    });
}

QStringList FileManager::GetLogFiles() const {
    return LogArchive::GetLogFiles();
}

Task<std::optional<QString>> FileManager::ZipLogFilesAsync() {
    return OnPoolAsync([] { return LogArchive::ZipLogFiles(); });
}

Task<StreamDictionary> FileManager::ReadInLocalDictionaryAsync(QString path, QString wildcard) {
    return OnPoolAsync([path, wildcard] { return OpenLocalDictionary(path, wildcard); });
}

Task<StreamDictionary> FileManager::ReadInOnlineDictionaryAsync(QUrl uri, QString tagToFilter, QString wildcard) {
    co_return co_await DownloadDictionaryAsync(NewHttpClient(), uri, tagToFilter, wildcard);
}

Task<std::shared_ptr<QIODevice>> FileManager::DownloadFileStreamAsync(QUrl uri) {
    // The task ends only when the whole content is in memory, and no limit is passed, so this
    // suits content of modest size.
    co_return OpenMemoryStream(co_await DownloadAsync(NewHttpClient(), uri));
}

// Called before a download first waits. The client is then held by the shared pointer passed
// along, and the waiting coroutine no longer needs this object for it.
std::shared_ptr<IHttpClient> FileManager::NewHttpClient() const {
    if (!http_)
        throw NotSupportedException(u"This file manager has no HTTP client provider."_s);
    return http_->GetHttpClient();
}

// True means that nothing failed, not that something was deleted. FileExists is false for a
// dangling link, hence the second test. Both calls may block, so the UI thread needs the Async
// twin once its loop runs.
bool IFileManager::DeleteFileSafe(const QString& path) noexcept {
    try {
        // A clean-up that finds nothing to delete is done, and says nothing; a dangling link is still deleted.
        if (FileExists(path) || QFileInfo(path).isSymLink())
            DeleteFile(path);
        return true;
    } catch (...) {
        // The error names the path itself.
        Log::LogErrorException(std::current_exception());
        return false;
    }
}

Task<bool> IFileManager::DeleteFileSafeAsync(QString path) {
    // The work calls virtual methods of this object, so the manager must stay alive until the task
    // is done.
    co_return co_await OnPoolAsync([this, path] { return DeleteFileSafe(path); });
}

} // namespace Korvid
