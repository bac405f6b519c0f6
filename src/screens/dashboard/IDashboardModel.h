#pragma once

#include "screens/dashboard/cards/DashboardSyncCardModel.h"

#include <memory>

namespace Korvid {

/// What the dashboard shows: today's date, a greeting and the cards of the synchronization. A card that cannot be
/// made is null. UI thread; every getter is observable.
class IDashboardModel {
public:
    virtual ~IDashboardModel() = default;

    virtual QString Header() const = 0;
    virtual QString Greeting() const = 0;
    virtual std::shared_ptr<const DashboardSyncCardModel> Sync() const = 0;
    virtual std::shared_ptr<const DashboardCardModel> SyncIssue() const = 0;
    virtual std::shared_ptr<const DashboardCardModel> Download() const = 0;
    virtual std::shared_ptr<const DashboardCardModel> Upload() const = 0;
};

} // namespace Korvid
