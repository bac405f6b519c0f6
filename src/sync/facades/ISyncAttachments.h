#pragma once

#include "framework/events/Event.h"

namespace Korvid {

/// What the synchronization needs of the attachment transfers.
class ISyncAttachments {
public:
    virtual ~ISyncAttachments() = default;

    /// The queues, which restart after each adoption, have run empty. Raised on any thread.
    Event<> AttachmentsFinished;
};

} // namespace Korvid
