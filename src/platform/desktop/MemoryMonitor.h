#pragma once

#include "framework/events/Event.h"
#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/CgroupMemoryPressure.h"
#include "platform/desktop/PortalMemoryMonitor.h"

#include <memory>

namespace Korvid {

/// Tells when memory runs low: as the desktop portal announces it, or, on a desktop without the portal's memory
/// monitor, when the process's own control group stalls on memory. UI thread.
class MemoryMonitor final {
public:
    explicit MemoryMonitor(const QDBusConnection& bus = QDBusConnection::sessionBus(), CgroupSources groups = {});

    /// Whether the group's pressure stands in for the portal.
    bool FollowsGroupPressure() const {
        thread_.Check();
        return pressure_ && pressure_->IsWatching();
    }

    Event<MemoryUsageLevel> UsageIncreased;

private:
    ThreadAffinity thread_;
    // The portal may find itself absent while it is being made, and so needs what it then makes to be there.
    std::unique_ptr<CgroupMemoryPressure> pressure_;
    Subscription fromPressure_;
    Subscription fromPortal_;
    PortalMemoryMonitor portal_;
};

} // namespace Korvid
