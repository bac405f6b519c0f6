/*
 * Passes the portal's reports on as its own event. The callback given to the portal creates the
 * control group's watcher and passes on its reports likewise.
 */
#include "platform/desktop/MemoryMonitor.h"

namespace Korvid {

MemoryMonitor::MemoryMonitor(const QDBusConnection& bus, CgroupSources groups)
    : portal_(bus, [this, groups = std::move(groups)] {
          pressure_ = std::make_unique<CgroupMemoryPressure>(groups);
          fromPressure_ =
              pressure_->UsageIncreased.Subscribe([this](MemoryUsageLevel level) { UsageIncreased.Raise(level); });
      }) {
    fromPortal_ = portal_.UsageIncreased.Subscribe([this](MemoryUsageLevel level) { UsageIncreased.Raise(level); });
}

} // namespace Korvid
