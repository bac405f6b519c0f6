#pragma once

#include "foundation/logging/Log.h"
#include "sync/cleanup/ICleanupAlerts.h"

namespace Korvid {

/// Stands in for the dialogs until the application has them: an alert goes to the log, at Warn, since nobody sees it.
/// UI thread.
class AlertsNotAvailable final : public ICleanupAlerts {
public:
    Task<> DisplayAlertAsync(QString title, QString message, QString /*button*/) override {
        Log::LogWarn("No dialog can show the alert '{}': {}", title, message);
        return {};
    }
};

} // namespace Korvid
