#pragma once

#include "framework/collections/ObjectList.h"
#include "ui/elements/base/ICustomElementModel.h"

namespace Korvid {

/// The element slots that list the unconfirmed saves, one per entry of the modification queues. UI thread.
class IModificationQueueManager {
public:
    virtual ~IModificationQueueManager() = default;

    /// Observable.
    virtual Quillmark::ObjectList<ICustomElementModel> GetObservableCollection() const = 0;
};

} // namespace Korvid
