#include "framework/tasks/WorkFence.h"

#include "framework/tasks/Cancellation.h"

namespace Quillmark {
namespace {

/// Keeps every pass for as long as the semaphore lives.
Task<> HoldForGoodAsync(Task<AsyncLockGuard> allPasses, std::shared_ptr<AsyncLockGuard> holder) {
    *holder = co_await std::move(allPasses);
}

} // namespace

AsyncLockGuard WorkFence::Enter() {
    // A closing that waits stands first in line, so nothing passes once it has asked.
    AsyncLockGuard pass = passes_.TryAcquire();
    if (!pass)
        throw OperationCanceledException(u"The work came after its fence had closed."_s);
    return pass;
}

Task<> WorkFence::CloseAsync() {
    if (!closing_)
        closing_ = HoldForGoodAsync(passes_.AcquireAsync({}, AllPasses), held_);
    return *closing_;
}

} // namespace Quillmark
