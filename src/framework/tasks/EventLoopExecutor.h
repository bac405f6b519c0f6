#pragma once

#include "framework/tasks/Executor.h"

namespace Quillmark {

/// Runs work as events of one thread's Qt event loop, in order with that thread's queued signals.
class EventLoopExecutor final : public Executor {
public:
    EventLoopExecutor();
    ~EventLoopExecutor() override;

    /// The executor of the calling QThread, which closes when that thread finishes.
    static std::shared_ptr<EventLoopExecutor> OfThisThread();

    void Post(Work work) override;

    /// Begins to take work for the calling thread.
    void Open();

    /// What becomes of work posted once the executor is closed.
    enum class LateWork {
        /// Destroyed on the posting thread, which cancels the coroutines in it.
        Destroy,
        /// Kept unrun for good: for a thread that ends with the process, whose objects no other thread may release.
        Keep,
    };

    /// Destroys the queued work and takes no more. Called on the same thread.
    void Close(LateWork late = LateWork::Destroy);

private:
    class Receiver;

    std::mutex mutex_;
    std::unique_ptr<Receiver> receiver_;
    bool keepsLateWork_ = false;
    std::vector<Work> lateWork_;
};

} // namespace Quillmark
