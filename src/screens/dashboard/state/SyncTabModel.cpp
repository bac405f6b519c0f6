#include "screens/dashboard/state/SyncTabModel.h"

#include "framework/observables/Observe.h"

namespace Korvid {

SyncTabModel::SyncTabModel(std::shared_ptr<IModificationQueueManager> manager) : manager_(std::move(manager)) {
    // Not a text for the user: the tab serves diagnostics.
    SetCaption(u"Sync"_s);
    subscriptions_ += Follow([this] { return manager_->GetObservableCollection(); },
                             [this](const ObjectList<ICustomElementModel>& models) { SetCustomModels(models); });
}

} // namespace Korvid
