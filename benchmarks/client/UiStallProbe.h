#pragma once

#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

namespace Korvid {

/// The automation host that the client's remote control connects to, used for its ping alone. The client reads the
/// request and answers it on its UI thread, so the time to the answer is the time that the thread took to come back
/// to its events. The probe pings from a thread of its own, one ping out at a time, a millisecond after each answer,
/// and keeps the longest wait; a ping still unanswered counts with the time it has waited so far.
class UiStallProbe {
public:
    UiStallProbe();
    ~UiStallProbe();
    UiStallProbe(const UiStallProbe&) = delete;
    UiStallProbe& operator=(const UiStallProbe&) = delete;

    /// For the client's launch switch "remoteControlServer".
    QString Address() const;

    /// The longest wait since the last call, in milliseconds.
    double TakeLongestMilliseconds();

    /// How many pings have been answered.
    qint64 Answers() const { return answers_; }

    /// Until a ping sent after this call has been answered: the UI thread has run what it had to do until now.
    void WaitForCalm(std::chrono::milliseconds patience = std::chrono::minutes(1)) const;

private:
    using Clock = std::chrono::steady_clock;

    void Run();

    std::atomic<bool> stopping_ = false;
    std::atomic<quint16> port_ = 0;
    std::atomic<qint64> answers_ = 0;
    std::atomic<Clock::rep> longest_ = 0;
    /// When the ping that is out was sent, or 0.
    std::atomic<Clock::rep> sentAt_ = 0;
    std::unique_ptr<QThread> thread_;
};

} // namespace Korvid
