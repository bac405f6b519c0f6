#include "packages/PackageFiles.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "packages/PackageArchive.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

namespace {

/// The renames between the package, its backup and the incoming one are in the folder that holds all three.
void FlushFolderOf(const QString& customizing) {
    FileSystem::FlushToDisk(QFileInfo(customizing).absolutePath());
}

} // namespace

PackageFiles::PackageFiles(std::shared_ptr<IFileManager> files) : files_(std::move(files)) {}

Task<bool> PackageFiles::IsInstalledAsync() const {
    thread_.Check();
    return files_->DirectoryExistsAsync(folders_.Package);
}

Task<bool> PackageFiles::HasBackupAsync() const {
    thread_.Check();
    return files_->DirectoryExistsAsync(folders_.Backup);
}

Task<> PackageFiles::UnpackAsync(std::shared_ptr<PackageArchive> archive) const {
    thread_.Check();
    return Executor::Pool()->RunAsync([archive = std::move(archive), incoming = folders_.Incoming] {
        if (FileSystem::IsDirectory(incoming))
            FileSystem::DeleteDirectory(incoming, true);
        try {
            archive->ExtractTo(JoinPath(incoming, u"package"_s));
            // The record names the package once it runs; a power cut after that must not leave empty files in it.
            FileSystem::FlushTreeToDisk(incoming);
        } catch (...) {
            // The archive may have refused before it created the folder; its reason is what counts.
            if (FileSystem::IsDirectory(incoming))
                FileSystem::DeleteDirectory(incoming, true);
            throw;
        }
    });
}

Task<> PackageFiles::TakeIncomingAsync() const {
    thread_.Check();
    return Executor::Pool()->RunAsync([folders = folders_] {
        if (FileSystem::IsDirectory(folders.Customizing))
            FileSystem::Move(folders.Customizing, folders.Backup);
        FileSystem::Move(folders.Incoming, folders.Customizing);
        FlushFolderOf(folders.Customizing);
    });
}

Task<> PackageFiles::UseBackupAsync() const {
    thread_.Check();
    Log::LogInfo("Will try to continue with Backup Customizing...");
    return Executor::Pool()->RunAsync([folders = folders_] {
        if (!FileSystem::IsDirectory(folders.Backup)) {
            // Checked first: the installed package must not go for a backup that is not there.
            Log::LogFatal("Client has to use Backup of customizing after an Error occurred but there was none.");
            throw InvalidOperationException(u"UseBackUpCustomizing() started but no Backup available"_s);
        }
        Log::LogDebug("Backup customizing data found!");
        if (FileSystem::IsDirectory(folders.Customizing)) {
            FileSystem::DeleteDirectory(folders.Customizing, true);
            Log::LogDebug("Customizing folder cleaned to make space for backup.");
        }
        FileSystem::Move(folders.Backup, folders.Customizing);
        FlushFolderOf(folders.Customizing);
    });
}

Task<> PackageFiles::DeleteInstalledAsync() const {
    thread_.Check();
    return DeleteAsync(folders_.Customizing);
}

Task<> PackageFiles::DeleteBackupAsync() const {
    thread_.Check();
    return DeleteAsync(folders_.Backup);
}

Task<> PackageFiles::DeleteIncomingAsync() const {
    thread_.Check();
    return DeleteAsync(folders_.Incoming);
}

Task<> PackageFiles::DeleteAllAsync() const {
    thread_.Check();
    return Executor::Pool()->RunAsync([folders = folders_] {
        const std::pair<QString, QString> removals[] = {{folders.Backup, u"Remove customizing backup."_s},
                                                        {folders.Customizing, u"Remove customizing package."_s},
                                                        {folders.Incoming, u"Remove customizing download."_s}};
        for (const auto& [folder, line] : removals) {
            if (FileSystem::IsDirectory(folder)) {
                Log::LogInfo(line);
                FileSystem::DeleteDirectory(folder, true);
            }
        }
    });
}

Task<> PackageFiles::DeleteAsync(QString folder) {
    return Executor::Pool()->RunAsync([folder = std::move(folder)] {
        if (FileSystem::IsDirectory(folder))
            FileSystem::DeleteDirectory(folder, true);
    });
}

} // namespace Korvid
