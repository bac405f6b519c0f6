#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <memory>

namespace Korvid {

class ISynchronizationFirstTimeSetup;
class PackageFiles;
class PackageStateRecord;

/// Takes package, backup, record and database off the device, so that nothing of one user reaches the next. It ends
/// also when the database cannot be deleted, which it logs. UI thread.
class PackageRemoval : public LifetimeBound {
public:
    PackageRemoval(PackageStateRecord& record, PackageFiles& files,
                   std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization);

    Task<> RemoveAllAsync();

private:
    Task<> TryDeleteDatabaseAsync();

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    PackageStateRecord& record_;
    PackageFiles& files_;
    const std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization_;
};

} // namespace Korvid
