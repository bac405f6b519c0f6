#pragma once

#include "framework/support/Prelude.h"
#include "framework/support/UniqueFunction.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace Quillmark {

namespace Detail {
struct CancellationState;
}

/// Keeps a callback registered with a token until it is destroyed.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;

private:
    friend class CancellationToken;
    explicit CancellationRegistration(std::shared_ptr<void> entry) : entry_(std::move(entry)) {}

    std::shared_ptr<void> entry_;
};

/// Tells an operation that its result is no longer wanted. A default token is never cancelled. Any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` on the cancelling thread, or at once if the token is cancelled already. It may still be running
    /// there when the registration is destroyed, so it must own whatever it uses.
    CancellationRegistration Register(UniqueFunction<void()> callback) const;

    /// Queues `callback` to the calling thread and never runs it once the registration is gone, so it may use `this`.
    CancellationRegistration RegisterOnCurrentThread(UniqueFunction<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> state_;
};

/// Cancels the tokens it hands out. Copies share one state, and destroying a source cancels nothing. Any thread.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when one of `tokens` is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

    /// Runs all callbacks, then throws the first failure among them.
    void Cancel() const;

    /// Replaces an earlier time limit.
    void CancelAfter(std::chrono::milliseconds delay) const;

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Quillmark
