/*
 * Settles what may be missing, so that callers need not test for it: an unknown user becomes an
 * exception, and an absent service for long activities becomes an empty subscription.
 */
#include "sync/runs/SyncDependencies.h"

#include "auth/facades/ISyncAuthentication.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"

namespace Korvid {

Task<UserPropertiesForDatabase> SyncDependencies::RequireKnownUserAsync() const {
    const std::optional<UserPropertiesForDatabase> user = co_await Authentication->GetUserPropertiesAsync();
    if (!user)
        throw InvalidOperationException(u"UserProperties are not known"_s);
    co_return *user;
}

// `activity` is kept as a bare pointer for the later log lines, so the text must outlive the
// subscription, as a string literal does.
Task<Subscription> SyncDependencies::DeclareLongRunningAsync(const char* activity,
                                                             const CancellationSource& run) const {
    if (!LongRunningTasks)
        return TaskFromResult(Subscription());
    return LongRunningTasks->DeclareLongRunningBackgroundTaskAsync([activity, run](ExpirationActionResult result) {
        // A denial leaves the run going for as long as the system lets it; a withdrawal cancels
        // it.
        if (result == ExpirationActionResult::Denied) {
            Log::LogWarn("{} denied by OS, ignore.", activity);
        } else {
            Log::LogWarn("{} revoked by OS, cancel.", activity);
            CancelWithStack(run);
        }
    });
}

// Returns a reference into the argument, so the optional must outlive its use; do not keep the
// result of a call with a temporary.
const UserPropertiesForDatabase& RequireUser(const std::optional<UserPropertiesForDatabase>& user) {
    if (!user) {
        throw InvalidOperationException(u"Synchronization without a user property hash is not possible. Please make "
                                        u"sure the user is logged in correctly before starting the synchronization."_s);
    }
    return *user;
}

} // namespace Korvid
