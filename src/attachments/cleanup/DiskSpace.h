#pragma once

#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class IFileManager;
struct DiskInfos;

/// When the disk that holds the attachments is short of space. Any thread.
class DiskSpace {
public:
    /// The share of a small disk that must stay free.
    static constexpr double PercentageOfStorageToCleanup = 10;

    /// The device class comes from the service locator's platform services when asked.
    DiskSpace(std::shared_ptr<IFileManager> files, QString path) : files_(std::move(files)), path_(std::move(path)) {}

    /// A small disk must keep a share free, a large one a fixed amount: a tenth of a terabyte would be more than a
    /// device needs.
    Task<bool> ShouldCleanUpSpaceAsync() const;
    Task<> LogDiskInfoAsync(bool asWarning) const;

    static bool IsShort(const DiskInfos& disk, bool isDesktop);

private:
    const std::shared_ptr<IFileManager> files_;
    const QString path_;
};

} // namespace Korvid
