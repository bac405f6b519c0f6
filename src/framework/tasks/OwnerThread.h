#pragma once

#include "framework/tasks/Executor.h"
#include "framework/tasks/LifetimeBound.h"

namespace Quillmark {

/// The way from other threads to one object: work runs on the thread that created this, and only while the object
/// lives, so the work may use it. A value that any thread may keep, also beyond the object's end.
class OwnerThread {
public:
    explicit OwnerThread(const LifetimeBound& owner) : lifetime_(owner.Lifetime()) {}

    /// As Executor::RunAsync. The task is cancelled if the object is gone when its turn comes.
    template <class Function>
    TaskFor<Function> RunAsync(Function function) const {
        return executor_->RunAsync([lifetime = lifetime_, function = std::move(function)]() mutable {
            if (lifetime.expired())
                throw OperationCanceledException();
            return function();
        });
    }

    /// An event handler that queues `function`, whichever thread raises the event.
    template <class Function>
    auto Handler(Function function) const {
        return [owner = *this, function = std::move(function)] { Detach(owner.RunAsync(function)); };
    }

private:
    std::weak_ptr<const void> lifetime_;
    std::shared_ptr<Executor> executor_ = Executor::Current();
};

} // namespace Quillmark
