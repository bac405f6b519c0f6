#pragma once

#include "foundation/telemetry/ITelemetryAnalyticsWatch.h"

#include <memory>

namespace Korvid {

/// What the search reports to the usage statistics. Any thread.
class ISearchTelemetry {
public:
    virtual ~ISearchTelemetry() = default;

    /// Not started yet.
    virtual std::unique_ptr<ITelemetryAnalyticsWatch> GetWatch(const QString& eventName) = 0;
};

} // namespace Korvid
