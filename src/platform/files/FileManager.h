/*
 * Declares the local implementation of the file manager interface, whose methods come as blocking
 * calls and as calls that return a Task. Tasks take their arguments by value, since the work can
 * outlast the call, while blocking methods borrow paths by reference. The state is set in the
 * constructor and const from then on, which is why no lock guards it. Two methods of the same name
 * as interface overloads are brought in by using-declarations, as an override would otherwise hide
 * the other overloads.
 */
#pragma once

#include "platform/files/IFileManager.h"

namespace Korvid {

class IHttpClient;
class IHttpClientProvider;

/// The file manager over the local file system. It has no changing state, so any thread may use it, and its running
/// operations do not need it to stay alive.
class FileManager : public IFileManager {
public:
    /// Without `http`, the operations that download are not supported.
    explicit FileManager(QString applicationDataPath, std::shared_ptr<IHttpClientProvider> http = nullptr,
                         ReadLimits limits = {});

    using IFileManager::OpenFile;
    using IFileManager::WriteToFileAsync;

    QString ApplicationDataPath() const override { return applicationDataPath_; }
    QString ApplicationBundleBasePath() const override;
    const ReadLimits& Limits() const override { return limits_; }
    bool GetHasFullFileSystemAccess() const override;
    Task<DiskInfos> GetDiskInfosAsync(QString path) override;

    // Needs a thread that may block; once the UI loop runs, await the twin below instead.
    bool FileExists(const QString& fullPath) const override;
    Task<bool> FileExistsAsync(QString directory, QString filename) override;
    bool DirectoryExists(const QString& directory) const override;
    Task<bool> DirectoryExistsAsync(QString directory) override;
    Task<FileInfo> GetFileInfoAsync(QString filePath) override;
    // Default arguments follow the static type of the caller's pointer or reference, not the
    // override, so they must stay equal to those of the interface.
    QStringList GetFileNames(const QString& path, const QString& wildcard = u"*"_s) const override;
    Task<std::vector<FileInfo>> GetDirectoryListingAsync(QString path) override;

    // The caller owns the stream, and destroying it closes the file and gives up its lock. The
    // default share claims the file exclusively.
    std::unique_ptr<QFile> OpenFile(const QString& path, FileMode mode, FileAccess access,
                                    FileShare share = FileShare::None) override;
    QString ReadAllTextFromFile(const QString& path,
                                const std::optional<ReadLimit>& limit = std::nullopt) const override;
    Task<QString> ReadAllTextFromFileAsync(QString path, std::optional<ReadLimit> limit = std::nullopt) override;
    Task<QByteArray> ReadAllBytesAsync(QString path) override;
    Task<> CreateFileAsync(QString path) override;
    Task<> WriteToFileAsync(QString path, std::shared_ptr<QIODevice> content, CancellationToken token = {}) override;

    Task<> CopyFileAsync(QString sourceFilePath, QString destinationFilePath, CopyMode mode) override;
    void RenameFile(const QString& oldPath, const QString& newPath) override;
    Task<> DeleteFileAsync(QString path) override;
    void DeleteFile(const QString& path) override;

    void CreateDirectory(const QString& path) override;
    Task<> CreateDirectoryAsync(QString path) override;
    void MoveDirectory(const QString& source, const QString& target) override;
    void DeleteDirectory(const QString& directory, bool recursive) override;
    void ClearDirectory(const QString& path) override;
    Task<> CopyAllRecursiveAsync(QString sourceDirectory, QString targetDirectory) override;

    void ExtractArchiveToDirectory(ZipArchive& archive, const QString& directory) override;
    Task<> ZipFileInfoAsync(FileInfo file, QString destinationPath) override;
    QStringList GetLogFiles() const override;
    Task<std::optional<QString>> ZipLogFilesAsync() override;

    Task<StreamDictionary> ReadInLocalDictionaryAsync(QString path, QString wildcard = {}) override;
    Task<StreamDictionary> ReadInOnlineDictionaryAsync(QUrl uri, QString tagToFilter, QString wildcard = {}) override;
    Task<std::shared_ptr<QIODevice>> DownloadFileStreamAsync(QUrl uri) override;

private:
    // Throws NotSupportedException when no provider was given, so downloads must get their client
    // here and not from `http_`.
    std::shared_ptr<IHttpClient> NewHttpClient() const;

    const QString applicationDataPath_;
    // May be null; every operation that stays on the disk works without it.
    const std::shared_ptr<IHttpClientProvider> http_;
    const ReadLimits limits_;
};

} // namespace Korvid
