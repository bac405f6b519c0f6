#pragma once

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace Korvid {

/// The longest time that the thread took to come back to its events while it is alive: a timer of a millisecond
/// notes each return, so a gap between two of them is work that held the thread.
class StallMeter {
    using Clock = std::chrono::steady_clock;

public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Beat(); });
        timer_.start();
    }

    double LongestMilliseconds() {
        Beat();
        return longest_.count();
    }

private:
    void Beat() {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - last_));
        last_ = now;
    }

    QTimer timer_;
    Clock::time_point last_ = Clock::now();
    std::chrono::duration<double, std::milli> longest_{0};
};

} // namespace Korvid
