#pragma once

#include "framework/errors/Exception.h"
#include "framework/tasks/Task.h"

#include <chrono>

namespace Korvid {

/// The system does not let the application run in the background: the user has masked its timer, or a policy refuses
/// it. Nothing else should stand in for it then.
class BackgroundAccessDeniedException : public IOException {
public:
    BackgroundAccessDeniedException(QString status, QString message)
        : IOException(std::move(message)), status_(std::move(status)) {}

    /// The system's name for the refusal.
    const QString& Status() const { return status_; }

private:
    QString status_;
};

/// The system's side of the background trigger: it starts the application for a background run when it is due, also
/// while the application is not running. UI thread.
class ISystemBackgroundTrigger {
public:
    virtual ~ISystemBackgroundTrigger() = default;

    /// Replaces an earlier registration with one that fires every `interval`. Throws NotSupportedException where the
    /// system cannot start the application so, and BackgroundAccessDeniedException where it will not.
    virtual Task<> RegisterAsync(std::chrono::minutes interval) = 0;
    /// Removes the registration, if there is one.
    virtual Task<> UnregisterAsync() = 0;
};

} // namespace Korvid
