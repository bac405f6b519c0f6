#pragma once

#include "framework/tasks/TaskCombinators.h"

namespace Quillmark {

/// One kind of request of which only the newest counts, such as the loads of a list whose source may change again while
/// one runs. Beginning a request overtakes the one before: that one's ticket stops being current and its token is
/// cancelled. A coroutine awaits through its ticket's Guard, which stops waiting once it is overtaken and then throws
/// OperationCanceledException, so an overtaken continuation ends there, quietly (Detach does not log a cancellation),
/// and never touches the state that the newer request owns.
///
/// ```cpp
/// Task<> Gallery::ReloadAsync() {
///     const NewestWins::Ticket load = loads_.Begin();
///     SetImages(co_await load.Guard(source_->ImagesAsync(load.Token())));
/// }
/// ```
///
/// Belongs to the thread that begins the requests; tickets are read there too.
class NewestWins {
public:
    /// Stands for one request. A default ticket is never overtaken.
    class Ticket {
    public:
        Ticket() = default;

        /// False once a newer request has begun, or the requests were ended.
        bool IsCurrent() const { return !token_.IsCancellationRequested(); }
        /// Cancelled when the request is overtaken: for the operations that it starts.
        const CancellationToken& Token() const { return token_; }
        /// Throws OperationCanceledException once the request is overtaken.
        void ThrowIfOvertaken() const { token_.ThrowIfCancellationRequested(); }

        /// Awaits `task` for this request: gives its result while the request is current, and throws
        /// OperationCanceledException instead once it is overtaken, at once and whatever the task's outcome.
        template <class T>
        auto Guard(Task<T> task) const {
            return Awaiter<T>{WithCancellation(std::move(task), token_).operator co_await(), token_};
        }

    private:
        friend class NewestWins;
        explicit Ticket(CancellationToken token) : token_(std::move(token)) {}

        template <class T>
        struct Awaiter {
            bool await_ready() const { return false; }
            template <class Promise>
            bool await_suspend(std::coroutine_handle<Promise> coroutine) {
                return Inner.await_suspend(coroutine);
            }
            T await_resume() {
                try {
                    if constexpr (std::is_void_v<T>) {
                        Inner.await_resume();
                        Token.ThrowIfCancellationRequested();
                    } else {
                        T result = Inner.await_resume();
                        Token.ThrowIfCancellationRequested();
                        return result;
                    }
                } catch (...) {
                    // The failure of an overtaken request is no longer anybody's business.
                    Token.ThrowIfCancellationRequested();
                    throw;
                }
            }

            decltype(std::declval<Task<T>>().operator co_await()) Inner;
            CancellationToken Token;
        };

        CancellationToken token_;
    };

    NewestWins() = default;
    NewestWins(const NewestWins&) = delete;
    NewestWins& operator=(const NewestWins&) = delete;
    /// Ends the current request, as its owner is gone.
    ~NewestWins() { End(); }

    /// Overtakes the current request and begins the next. `ended` also ends it, as a closing page does.
    Ticket Begin(const CancellationToken& ended = {}) {
        End();
        current_ = ended.CanBeCanceled() ? CancellationSource::Linked({ended}) : CancellationSource();
        return Ticket(current_.Token());
    }

    /// Overtakes the current request without beginning another.
    void End() { std::exchange(current_, CancellationSource()).Cancel(); }

private:
    CancellationSource current_;
};

} // namespace Quillmark
