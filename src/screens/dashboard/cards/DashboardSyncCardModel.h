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

    friend bool operator==(const DashboardSyncCardModel&, const DashboardSyncCardModel&) = default;
};

} // namespace Korvid
