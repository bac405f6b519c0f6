#include "framework/commands/SingleRun.h"

#include "framework/tasks/Executor.h"

namespace Quillmark {

Task<> SingleRun::Start(const std::function<Task<>()>& action) {
    const std::shared_ptr<State> state = state_;
    state->IsRunning = true;
    const quint64 run = ++state->Runs;
    const auto end = [state, run] {
        if (state->Runs == run)
            state->IsRunning = false;
    };
    Task<> running;
    try {
        running = action();
    } catch (...) {
        end();
        throw;
    }
    // A task that another thread completes ends the run on the owner's, as everything else of the owner happens.
    running.OnCompleted([end, owner = Executor::Current()](const std::exception_ptr&) {
        if (owner->IsCurrent())
            end();
        else
            owner->Post(end);
    });
    return running;
}

} // namespace Quillmark
