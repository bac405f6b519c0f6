#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/client/CurrentCustomizing.h"

namespace Korvid {

class ISettingsStorageProvider;

/// The stored record of the installed package. What is in memory reaches the disk only through SaveAsync, and every
/// step of an installation awaits it, so the record on disk never runs ahead of the folders or behind them. A load or
/// save that is still under way when the record goes ends with it. UI thread.
///
/// The record on disk decides after a crash: while `IsUpdateRunning` is set, an update has not been handed over and
/// the backup is the package that counts; once it is cleared, the installed package does.
class PackageStateRecord : public LifetimeBound {
public:
    explicit PackageStateRecord(std::shared_ptr<ISettingsStorageProvider> storage);

    /// An empty record when none is stored or the stored one is damaged; that one is set aside. Fails only for a
    /// record that cannot be read.
    Task<> LoadAsync();
    bool IsLoaded() const { return isLoaded_; }
    /// Whether a record is on disk, as far as this object has read or written it.
    bool IsStored() const { return isStored_; }

    CurrentCustomizing& Current() { return current_; }
    const CurrentCustomizing& Current() const { return current_; }

    Task<> SaveAsync();
    /// Stores `record` and makes it the current one.
    Task<> ReplaceAsync(CurrentCustomizing record);
    /// Deletes the stored record; the current one becomes empty.
    Task<> RemoveAsync();

private:
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<ISettingsStorageProvider> storage_;
    CurrentCustomizing current_;
    bool isLoaded_ = false;
    bool isStored_ = false;
};

} // namespace Korvid
