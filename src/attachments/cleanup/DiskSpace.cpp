/*
 * Judges whether a disk is short of space and logs its figures, which are fetched anew for each
 * question and each log line.
 */
#include "attachments/cleanup/DiskSpace.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/files/IFileManager.h"

namespace Korvid {
namespace {

struct Limits {
    /// Below it the percentage counts, from it the free bytes.
    double Capacity;
    double FreeBytes;
};

// The free bytes are a tenth of the capacity, so the two rules agree where one takes over from the
// other: 10% of 100 GB is 10 GB.
constexpr Limits DesktopLimits{100'000'000'000, 10'000'000'000};
constexpr Limits PhoneLimits{10'000'000'000, 1'000'000'000};

} // namespace

bool DiskSpace::IsShort(const DiskInfos& disk, bool isDesktop) {
    const Limits limits = isDesktop ? DesktopLimits : PhoneLimits;
    // On a desktop, 50 GB with 10% free is short; 500 GB is short at 10 GB free but not at 11. A
    // capacity right at the limit goes by free bytes.
    if (disk.Capacity < limits.Capacity)
        return disk.FreePercent <= PercentageOfStorageToCleanup;
    return disk.FreeSpace <= limits.FreeBytes;
}

Task<bool> DiskSpace::ShouldCleanUpSpaceAsync() const {
    const DiskInfos disk = co_await files_->GetDiskInfosAsync(path_);
    co_return IsShort(disk, Service::PlatformServices->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop());
}

Task<> DiskSpace::LogDiskInfoAsync(bool asWarning) const {
    const DiskInfos disk = co_await files_->GetDiskInfosAsync(path_);
    const QString line = Format("Total size: {} GB, available {} GB. Free space is {}%", disk.Capacity * 0.000000001,
                                disk.FreeSpace * 0.000000001, disk.FreePercent);
    if (asWarning)
        Log::LogWarn("{}", line);
    else
        Log::LogInfo("{}", line);
}

} // namespace Korvid
