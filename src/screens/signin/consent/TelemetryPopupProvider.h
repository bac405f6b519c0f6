#pragma once

#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <memory>

namespace Korvid {

class ISettingsStorageProvider;
class ITelemetryManager;

/// Asks the user about crash and usage reports, and at each sign-in screen switches usage statistics on, off, or asks
/// once per installation. Belongs to the UI thread.
class TelemetryPopupProvider {
public:
    TelemetryPopupProvider(std::shared_ptr<ITelemetryManager> telemetry,
                           std::shared_ptr<ISettingsStorageProvider> settings);

    /// Ends when the popup has closed; a crash report stays waiting if it closed without an answer.
    Task<> ShowCrashReportAsync();
    Task<> ShowDataAnalyticsConsentAsync();
    /// Ends when the consent flow has ended.
    Task<> ShowTelemetryPopupAsync();

private:
    const std::shared_ptr<ITelemetryManager> telemetry_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
