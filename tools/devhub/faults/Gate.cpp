/*
 * Lets threads wait on a condition variable until the gate is opened or their connection closes;
 * all copies share one state, which lives as long as the last of them.
 */
#include "devhub/faults/Gate.h"

#include "devhub/http/Response.h"

#include <condition_variable>

namespace DevHub {

struct Gate::State {
    std::mutex Mutex;
    std::condition_variable_any Opened;
    bool IsOpen = false;
    std::atomic<bool> IsReached = false;
};

Gate::Gate() : state_(std::make_shared<State>()) {}

bool Gate::IsReached() const {
    return state_->IsReached;
}

void Gate::Open() const {
    const std::scoped_lock lock(state_->Mutex);
    state_->IsOpen = true;
    state_->Opened.notify_all();
}

void Gate::Pass(const std::stop_token& closing) const {
    std::unique_lock lock(state_->Mutex);
    state_->IsReached = true;
    // The condition is tested before waiting, so an open gate lets later arrivals straight
    // through. False means that the stop came while it was still closed.
    if (!state_->Opened.wait(lock, closing, [this] { return state_->IsOpen; }))
        throw ConnectionDropped();
}

} // namespace DevHub
