#include "framework/events/HandlerList.h"

#include "framework/errors/FailureReport.h"
#include "framework/support/Prelude.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Quillmark {

/// Owned by the subscription, and by a raise for as long as the handler runs.
struct HandlerList::Slot {
    Handler Call;
    std::atomic<bool> IsActive = true;
    std::mutex Mutex;
    std::condition_variable Returned;
    /// The threads on which the handler runs now, one entry per call: a handler may raise its own event again.
    std::vector<std::thread::id> Running;

    /// Calls the handler unless the subscription has ended; an end that comes meanwhile waits for it to return.
    void Enter(void* arguments) {
        const auto self = std::this_thread::get_id();
        {
            const std::scoped_lock lock(Mutex);
            if (!IsActive)
                return;
            Running.push_back(self);
        }
        const auto leave = qScopeGuard([&] {
            const std::scoped_lock lock(Mutex);
            Running.erase(std::ranges::find(Running, self));
            Returned.notify_all();
        });
        Call(arguments);
    }

    /// Once this returns, the handler runs on no other thread and is called no more, so that it may use what ends
    /// with its subscription. A call on this thread itself, the handler ending its own subscription, goes on.
    void End() {
        const auto self = std::this_thread::get_id();
        std::unique_lock lock(Mutex);
        IsActive = false;
        Returned.wait(lock, [&] { return std::ranges::all_of(Running, [&](auto thread) { return thread == self; }); });
    }
};

void HandlerList::Snapshot::Call(std::size_t index, void* arguments) const {
    if (const auto slot = slots_[index].lock())
        slot->Enter(arguments);
}

HandlerList::~HandlerList() {
    for (const auto& weak : slots_) {
        if (const auto slot = weak.lock())
            slot->IsActive = false;
    }
}

Subscription HandlerList::Add(Handler handler) {
    auto slot = std::make_shared<Slot>(std::move(handler));
    const QMutexLocker lock(&mutex_);
    // Sweeping only when the list is full, and leaving as much room as is used, keeps subscribing constant in time.
    if (slots_.size() == slots_.capacity()) {
        std::erase_if(slots_, [](const auto& weak) { return weak.expired(); });
        slots_.reserve(slots_.size() * 2);
    }
    slots_.push_back(slot);
    return Subscription([slot] { slot->End(); });
}

bool HandlerList::IsEmpty() const {
    const QMutexLocker lock(&mutex_);
    return std::ranges::all_of(slots_, [](const auto& weak) { return weak.expired(); });
}

HandlerList::Snapshot HandlerList::TakeSnapshot() const {
    Snapshot snapshot;
    const QMutexLocker lock(&mutex_);
    snapshot.slots_ = slots_;
    return snapshot;
}

void HandlerList::CallAll(void* arguments) const {
    for (const std::exception_ptr& failure : CallAllCollectingFailures(arguments))
        ReportFailure(u"An event handler failed."_s, failure);
}

std::vector<std::exception_ptr> HandlerList::CallAllCollectingFailures(void* arguments) const {
    const Snapshot snapshot = TakeSnapshot();
    std::vector<std::exception_ptr> failures;
    for (std::size_t index = 0; index < snapshot.Count(); ++index) {
        try {
            snapshot.Call(index, arguments);
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    return failures;
}

void HandlerList::CallUntilFailure(void* arguments) const {
    const Snapshot snapshot = TakeSnapshot();
    for (std::size_t index = 0; index < snapshot.Count(); ++index)
        snapshot.Call(index, arguments);
}

} // namespace Quillmark
