#pragma once

#include "framework/observables/ObservableObject.h"
#include "packages/hotreload/HotReloadStatus.h"

#include <cmath>

namespace Korvid {

/// The development server's state as the package's update client reports it, for the status bar. Belongs to the UI
/// thread.
class HotReloadStatusModel : public ObservableObject {
    STORED_VALUE(HotReloadStatus, Status, HotReloadStatus::Idle)
    /// From 0 to 1; NaN while nothing is being compiled.
    STORED_VALUE(double, Progress, std::nan(""))
    /// The last line of the server's log.
    STORED_VALUE(QString, Message)
    /// Until the user closes the bar, and again after the next logout.
    STORED_VALUE(bool, Visible, true)
    DERIVED_VALUE(bool, HasProgress, !std::isnan(Progress()))

public:
    /// Applies one report of the package's update client: "status:<state>", "log:<line of the server's log>", or a
    /// line about a recompilation. Tells whether it says that an update is complete.
    bool Apply(const QString& report);

    /// As new and shown again: the next user starts a development session afresh.
    void Restart();

    static QString Name(HotReloadStatus status);
};

} // namespace Korvid
