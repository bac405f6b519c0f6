/*
 * Waits for a pause in the work, then runs the release and after it the trim.
 */
#include "platform/desktop/IdleMemoryTrim.h"

#include "foundation/logging/Log.h"

namespace Korvid {
namespace {

// Takes both functions by value, as the coroutine needs them after it has been suspended.
Task<> ReleaseAndTrimAsync(std::function<Task<>()> release, std::function<void()> trim) {
    if (release) {
        if (const auto failure = co_await ErrorOf(release()))
            Log::LogErrorException(failure, u"What the client keeps could not all be released when idle."_s);
    }
    co_await Executor::Pool()->RunAsync(std::move(trim));
}

} // namespace

IdleMemoryTrim::IdleMemoryTrim(std::function<void()> trim, std::chrono::milliseconds quiet,
                               std::function<Task<>()> release)
    : trim_(std::move(trim)), release_(std::move(release)), debounce_(quiet, AtClose::Drop) {}

void IdleMemoryTrim::Notice() {
    thread_.Check();
    // Destroying the dispatcher drops a waiting burst, so its function may use this.
    Detach(debounce_.DebounceAsync([this] { return lasting_ > 0 ? Task<>() : ReleaseAndTrimAsync(release_, trim_); }));
}

void IdleMemoryTrim::LastingWorkEnded() {
    thread_.Check();
    // An end without a beginning leaves the count at 0, so the next LastingWorkBegan still holds
    // the trim back.
    lasting_ = std::max(lasting_ - 1, 0);
    Notice();
}

} // namespace Korvid
