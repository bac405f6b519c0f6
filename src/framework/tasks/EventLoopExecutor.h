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

    /// Destroys the queued work and takes no more. Called on the same thread.
    void Close();

private:
    class Receiver;

    std::mutex mutex_;
    std::unique_ptr<Receiver> receiver_;
};

} // namespace Quillmark
