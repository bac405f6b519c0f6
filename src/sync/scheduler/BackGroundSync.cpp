#include "sync/scheduler/BackGroundSync.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/IHubAuthentication.h"
#include "sync/facades/ISyncAttachments.h"
#include "sync/scheduler/ICanStartSync.h"

#include <atomic>

namespace Korvid {

BackGroundSync::BackGroundSync(ICanStartSync& scheduler, const Event<>& adoptingData,
                               std::shared_ptr<IHubAuthentication> authentication,
                               Deferred<ISyncAttachments> attachments)
    : scheduler_(scheduler),
      adoptingData_(adoptingData),
      authentication_(std::move(authentication)),
      attachments_(std::move(attachments)) {}

Task<bool> BackGroundSync::RunInSuspendedModeAsync(CancellationToken token) {
    thread_.Check();
    Log::LogInfo("Fetch event triggered.");
    try {
        co_return co_await WithCancellation(FetchAsync(token), token);
    } catch (...) {
        Log::LogErrorException(std::current_exception());
        co_return false;
    }
}

Task<bool> BackGroundSync::FetchAsync(CancellationToken token) {
    if (!co_await authentication_->GetAccessTokenAsync())
        co_return false;
    co_await scheduler_.UnblockAuthenticationManualResetEventAsync();

    // The transfers may finish before the run is reported as ended. Only those of its own adoption count, told by
    // their number: those that an earlier adoption started may end while this run downloads, or after it adopted.
    const TaskCompletionSource<> transferred;
    const auto adopted = std::make_shared<std::atomic_bool>(false);
    const Subscription adopting = adoptingData_.Subscribe([adopted] { *adopted = true; });
    const int earlier = attachments_()->LastAdoption();
    const Subscription listening = attachments_()->AttachmentsFinished.Subscribe([transferred, earlier](int adoption) {
        if (adoption > earlier)
            transferred.TrySetCompleted();
    });
    if (!(co_await scheduler_.StartSyncAsync(token)).Succeeded)
        co_return false;
    // A run that only sent modifications starts no transfers, and nothing would ever report their end.
    if (*adopted)
        co_await WithCancellation(transferred.GetTask(), token);
    Log::LogInfo("Fetch event processed successfully.");
    co_return true;
}

} // namespace Korvid
