#pragma once

#include "framework/tasks/Cancellation.h"

namespace Korvid {

/// A token that ends with the caller's token or after the client's time-out, for as long as this object lives.
class HttpDeadline {
public:
    HttpDeadline(std::chrono::milliseconds timeout, const CancellationToken& callerToken);
    HttpDeadline(const HttpDeadline&) = delete;

    CancellationToken Token() const { return source_.Token(); }
    /// For the handler of a cancellation: throws it again, as HttpTimeoutException if the time-out was the cause.
    [[noreturn]] void Rethrow() const;

private:
    std::chrono::milliseconds timeout_;
    CancellationToken callerToken_;
    CancellationSource source_;
};

} // namespace Korvid
