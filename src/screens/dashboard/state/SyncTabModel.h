#pragma once

#include "screens/dashboard/state/IModificationQueueManager.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

/// A tab "Sync" whose content is the slots of a modification queue manager, following them. UI thread.
class SyncTabModel final : public TabModel {
public:
    static constexpr auto TabId = "SyncTab";

    explicit SyncTabModel(std::shared_ptr<IModificationQueueManager> manager);

    QString Id() const override { return QString::fromLatin1(TabId); }

private:
    const std::shared_ptr<IModificationQueueManager> manager_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
