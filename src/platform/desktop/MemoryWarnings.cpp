/*
 * Turns each report of OverLimit into one telemetry event with freshly measured figures, and
 * ignores the lower levels.
 */
#include "platform/desktop/MemoryWarnings.h"

#include "foundation/telemetry/ITelemetryManager.h"
#include "platform/desktop/IPlatformServices.h"

namespace Korvid {

MemoryWarnings::MemoryWarnings(const Event<MemoryUsageLevel>& usage, std::shared_ptr<IPlatformServices> platform,
                               std::shared_ptr<ITelemetryManager> telemetry)
    : platform_(std::move(platform)), telemetry_(std::move(telemetry)) {
    subscription_ = usage.Subscribe([this](MemoryUsageLevel level) {
        if (level != MemoryUsageLevel::OverLimit)
            return;
        // With PlatformServiceProvider, measuring also adds a sample to its history and offers the
        // graph to the Debug log.
        const MemoryConsumption memory = platform_->GetMemoryConsumption();
        telemetry_->TrackEvent(u"MemoryWarning"_s, {{u"Memory.Native"_s, QString::number(memory.WorkingSet)},
                                                    {u"Memory.Managed"_s, QString::number(memory.Heap)}});
    });
}

} // namespace Korvid
