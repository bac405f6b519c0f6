#include "framework/events/HandlerList.h"

#include "framework/errors/FailureReport.h"
#include "framework/support/Prelude.h"

#include <algorithm>
#include <atomic>

namespace Quillmark {

/// Owned by the subscription, and by a raise for as long as the handler runs.
struct HandlerList::Slot {
    Handler Call;
    std::atomic<bool> IsActive = true;
};

void HandlerList::Snapshot::Call(std::size_t index, void* arguments) const {
    if (const auto slot = slots_[index].lock(); slot && slot->IsActive)
        slot->Call(arguments);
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
    return Subscription([slot] { slot->IsActive = false; });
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
