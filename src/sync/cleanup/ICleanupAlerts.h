#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// What the modification clean-up needs of the view services. Called on the UI thread.
class ICleanupAlerts {
public:
    virtual ~ICleanupAlerts() = default;

    /// Completes when the user has pressed the one button.
    virtual Task<> DisplayAlertAsync(QString title, QString message, QString button) = 0;
};

} // namespace Korvid
