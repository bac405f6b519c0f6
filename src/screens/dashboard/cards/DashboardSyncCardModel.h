#pragma once

#include "framework/commands/ICommand.h"
#include "screens/dashboard/cards/DashboardCardModel.h"

#include <memory>

namespace Korvid {

/// The synchronization's card, which also has a button. A plain value.
struct DashboardSyncCardModel : DashboardCardModel {
    std::shared_ptr<ICommand> Command;
    QString CommandCaption;
    bool Enabled = true;
    /// Why the last run failed, where the user can do something about it; empty otherwise.
    QString Notice;

    friend bool operator==(const DashboardSyncCardModel&, const DashboardSyncCardModel&) = default;
};

} // namespace Korvid
