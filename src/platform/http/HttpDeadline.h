#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

/// A token that ends with the caller's token or after the client's time-out, for as long as this object lives.
class HttpDeadline {
public:
    HttpDeadline(std::chrono::milliseconds timeout, const CancellationToken& callerToken);
    HttpDeadline(const HttpDeadline&) = delete;

    CancellationToken Token() const { return source_.Token(); }
    /// Whether the time-out has passed by the clock, whether or not its cancellation has been handled yet.
    bool IsOver() const { return SteadyNow() >= end_; }
    /// The exception of a time-out of that length.
    [[noreturn]] static void ThrowTimeout(std::chrono::milliseconds timeout);
    /// For the handler of a cancellation: throws it again, as HttpTimeoutException if the time-out was the cause.
    [[noreturn]] void Rethrow() const;

private:
    std::chrono::milliseconds timeout_;
    Timers::TimePoint end_;
    CancellationToken callerToken_;
    CancellationSource source_;
};

} // namespace Korvid
