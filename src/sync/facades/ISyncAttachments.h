#pragma once

#include "framework/events/Event.h"

namespace Korvid {

/// What the synchronization needs of the attachment transfers.
class ISyncAttachments {
public:
    virtual ~ISyncAttachments() = default;

    /// The queues that the adoption numbered by the argument restarted have run empty. Raised on any thread, in the
    /// order of the adoptions.
    Event<int> AttachmentsFinished;

    /// The number of the last adoption announced: each `AdoptingData` takes the next one, from 1, before any later
    /// listener hears of it. Any thread.
    virtual int LastAdoption() const = 0;
};

} // namespace Korvid
