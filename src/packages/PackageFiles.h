#pragma once

#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "packages/PackageFolders.h"

#include <memory>

namespace Korvid {

class IFileManager;
class PackageArchive;

/// The folders of the package on this device and the moves between them. Every change of the disk runs on the pool;
/// a folder that is not there counts as deleted. UI thread.
class PackageFiles {
public:
    explicit PackageFiles(std::shared_ptr<IFileManager> files);

    const PackageFolders& Folders() const { return folders_; }
    void SetFolders(PackageFolders folders) { folders_ = std::move(folders); }

    Task<bool> IsInstalledAsync() const;
    Task<bool> HasBackupAsync() const;

    /// Unpacks `archive` into the incoming folder, replacing what an earlier attempt left there; leaves nothing
    /// behind when that fails.
    Task<> UnpackAsync(std::shared_ptr<PackageArchive> archive) const;
    /// The installed package becomes the backup, and the unpacked one takes its place.
    Task<> TakeIncomingAsync() const;
    /// Puts the backup in the place of the installed package. Without a backup it fails and leaves the installed one.
    Task<> UseBackupAsync() const;

    Task<> DeleteInstalledAsync() const;
    Task<> DeleteBackupAsync() const;
    Task<> DeleteIncomingAsync() const;
    /// Backup, installed and incoming package, each logged.
    Task<> DeleteAllAsync() const;

private:
    static Task<> DeleteAsync(QString folder);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<IFileManager> files_;
    PackageFolders folders_;
};

} // namespace Korvid
