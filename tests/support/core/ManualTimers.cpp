/*
 * Puts a clock that moves only on request in place of the process's timers, for as long as the
 * object lives. Advancing steps that clock from one due delay to the next and drains the thread's
 * queue at each stop. The waiting methods turn the event loop until another thread has started the
 * expected delay.
 */
#include "support/core/ManualTimers.h"

#include "support/core/Await.h"

namespace Quillmark {

class ManualTimers::Clock final : public Timers {
public:
    TimePoint Now() const override { return now_; }

    void MoveTo(TimePoint time) {
        // The time moves before the delays complete, so that the work they resume reads the new
        // time from Now().
        now_ = time;
        CompleteDueDelays();
        RunQueuedWork();
    }

private:
    std::atomic<TimePoint> now_ = std::chrono::steady_clock::now();
};

ManualTimers::ManualTimers() : clock_(std::make_shared<Clock>()) {
    Timers::Replace(clock_);
}

ManualTimers::~ManualTimers() {
    Timers::Replace(nullptr);
}

void ManualTimers::Advance(std::chrono::milliseconds duration) {
    const Timers::TimePoint end = clock_->Now() + duration;
    RunQueuedWork();
    do {
        const auto due = clock_->DueTimes();
        // The due times are read afresh each round, which catches delays started on the way. With
        // delays due at 10 and 30 ms, advancing by 20 stops at 10, then at 20, because 30 is
        // clamped to the end.
        clock_->MoveTo(due.empty() ? end : std::clamp(due.front(), clock_->Now(), end));
    } while (clock_->Now() < end);
}

std::vector<std::chrono::milliseconds> ManualTimers::PendingDelays() const {
    std::vector<std::chrono::milliseconds> left;
    // Rounding up keeps a delay with 0.4 ms left at 1 ms rather than 0.
    for (const Timers::TimePoint due : clock_->DueTimes())
        left.push_back(std::chrono::ceil<std::chrono::milliseconds>(due - clock_->Now()));
    return left;
}

void ManualTimers::WaitForDelay(std::chrono::milliseconds duration, std::source_location where) const {
    WaitUntil([&] { return std::ranges::binary_search(PendingDelays(), duration); }, TestPatience, where);
}

void ManualTimers::Outwait(std::chrono::milliseconds duration, const std::function<bool()>& ended,
                           std::source_location where) {
    WaitUntil(
        [&] {
            if (ended())
                return true;
            if (std::ranges::binary_search(PendingDelays(), duration))
                Advance(duration);
            return ended();
        },
        TestPatience, where);
}

} // namespace Quillmark
