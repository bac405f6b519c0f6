#pragma once

#include "framework/components/ComponentConstructor.h"
#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class ICanStartSync;
class IHubAuthentication;
class ISyncAttachments;

/// One run for the background trigger, which it keeps waiting until the attachments have followed. UI thread.
class BackGroundSync : public LifetimeBound {
public:
    /// The transfers restart after each adoption that `attachments` counts.
    BackGroundSync(ICanStartSync& scheduler, std::shared_ptr<IHubAuthentication> authentication,
                   Deferred<ISyncAttachments> attachments);

    /// True when the run has succeeded and the transfers after it have finished; a failed run is false, which true
    /// would report as a success. Ends when `token` is cancelled.
    Task<bool> RunInSuspendedModeAsync(CancellationToken token);

private:
    struct Transfers;

    Task<bool> FetchAsync(CancellationToken token);

    ICanStartSync& scheduler_;
    const std::shared_ptr<IHubAuthentication> authentication_;
    const Deferred<ISyncAttachments> attachments_;
    ThreadAffinity thread_;
};

} // namespace Korvid
