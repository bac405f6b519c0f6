#pragma once

#include "framework/tasks/Task.h"

#include <functional>
#include <memory>

namespace Quillmark {

/// One run at a time of an action that returns a task, for a guard that drops requests while a run goes. The run is
/// over the moment its task ends, not a turn of the event loop later, when whatever awaits the task resumes: the
/// action's answer is on screen by then, and a tap that comes with it is a new one. The owner's thread.
class SingleRun {
public:
    bool IsRunning() const { return state_->IsRunning; }

    /// Runs `action` and returns its task; the caller has checked that no run goes. A throwing action ends the run.
    Task<> Start(const std::function<Task<>()>& action);

private:
    struct State {
        bool IsRunning = false;
        /// The number of the newest run, so that the end of an earlier one never ends a later one.
        quint64 Runs = 0;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Quillmark
