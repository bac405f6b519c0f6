#pragma once

#include "framework/tasks/Timers.h"

#include <condition_variable>

namespace Quillmark {

/// Real time: the thread "timers" sleeps until the next delay ends. It lasts as long as the process.
class SystemTimers final : public Timers {
public:
    static std::shared_ptr<Timers> Instance();

    TimePoint Now() const override { return std::chrono::steady_clock::now(); }

private:
    void OnDelayAdded() override;
    [[noreturn]] void Run();

    std::once_flag started_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool hasNewDelay_ = false;
};

} // namespace Quillmark
