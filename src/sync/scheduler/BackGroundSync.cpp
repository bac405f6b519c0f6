#include "sync/scheduler/BackGroundSync.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/IHubAuthentication.h"
#include "sync/facades/ISyncAttachments.h"
#include "sync/scheduler/ICanStartSync.h"

#include <mutex>

namespace Korvid {

/// The end of the transfers that a run waits for. Any thread.
struct BackGroundSync::Transfers {
    explicit Transfers(int earlier) : ended(earlier) {}

    /// Those of `adoption` have ended, and `last` is the last adoption begun.
    void Ended(int adoption, int last) {
        const std::scoped_lock hold(lock);
        ended = std::max(ended, adoption);
        Decide(last);
    }
    /// From now on, the end of those of `last` ends the wait, unless a later adoption begins first.
    void RunEnded(int last) {
        const std::scoped_lock hold(lock);
        isRunOver = true;
        Decide(last);
    }

    const TaskCompletionSource<> Done;

private:
    void Decide(int last) {
        if (isRunOver && ended >= last)
            Done.TrySetCompleted();
    }

    std::mutex lock;
    int ended;
    bool isRunOver = false;
};

BackGroundSync::BackGroundSync(ICanStartSync& scheduler, std::shared_ptr<IHubAuthentication> authentication,
                               Deferred<ISyncAttachments> attachments)
    : scheduler_(scheduler), authentication_(std::move(authentication)), attachments_(std::move(attachments)) {}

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

    // The transfers may finish before the run is reported as ended, and an adoption may begin before those of the one
    // before it have ended: of another run, or of this one again. Those of the last adoption begun meanwhile end the
    // run, told by their number; those that an earlier adoption started may end while this run downloads, or after
    // it adopted.
    const std::shared_ptr<ISyncAttachments> attachments = attachments_();
    const int earlier = attachments->LastAdoption();
    const auto transfers = std::make_shared<Transfers>(earlier);
    const Subscription listening = attachments->AttachmentsFinished.Subscribe(
        [transfers, attachments](int adoption) { transfers->Ended(adoption, attachments->LastAdoption()); });
    if (!(co_await scheduler_.StartSyncAsync(token)).Succeeded)
        co_return false;
    // A run that only sent modifications starts no transfers, and nothing would ever report their end.
    if (attachments->LastAdoption() > earlier) {
        transfers->RunEnded(attachments->LastAdoption());
        co_await WithCancellation(transfers->Done.GetTask(), token);
    }
    Log::LogInfo("Fetch event processed successfully.");
    co_return true;
}

} // namespace Korvid
