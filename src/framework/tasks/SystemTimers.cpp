/*
 * Starts one detached thread at the first delay; it completes due delays, then sleeps until the
 * next one or until OnDelayAdded wakes it.
 */
#include "framework/tasks/SystemTimers.h"

#include "framework/tasks/ThreadStart.h"

#include <pthread.h>

#include <thread>

namespace Quillmark {

std::shared_ptr<Timers> SystemTimers::Instance() {
    // Never deleted, because the detached thread uses the object until the process ends.
    static const auto* const instance = new std::shared_ptr<Timers>(std::make_shared<SystemTimers>());
    return *instance;
}

void SystemTimers::OnDelayAdded() {
    std::call_once(started_, [this] { std::thread(&SystemTimers::Run, this).detach(); });
    const std::scoped_lock lock(mutex_);
    hasNewDelay_ = true;
    wakeUp_.notify_one();
}

void SystemTimers::Run() {
    ThreadStart::PrepareThisThread();
    pthread_setname_np(pthread_self(), "timers");
    while (true) {
        const TimePoint next = CompleteDueDelays().value_or(TimePoint::max());
        std::unique_lock lock(mutex_);
        // The flag catches a delay added after `next` was computed but before the wait began, when
        // the notification alone would be lost.
        wakeUp_.wait_until(lock, next, [this] { return hasNewDelay_; });
        hasNewDelay_ = false;
    }
}

} // namespace Quillmark
