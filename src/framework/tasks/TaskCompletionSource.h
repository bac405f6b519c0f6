#pragma once

#include "framework/tasks/Task.h"

#include <variant>

namespace Quillmark {

/// Completes a task by hand, from any thread. Copies share the task; when the last copy is destroyed without having
/// completed it, the task is cancelled, so nobody waits for ever.
template <class T = void>
class TaskCompletionSource {
    static constexpr bool HasResult = !std::is_void_v<T>;
    using Stored = std::conditional_t<HasResult, T, std::monostate>;

public:
    Task<T> GetTask() const {
        producer_->State->Share();
        return GetSoleTask();
    }

    /// For a task that is handed out only once: its result is then moved to the awaiter instead of copied.
    Task<T> GetSoleTask() const { return Task<T>(producer_->State); }

    bool IsCompleted() const { return producer_->State->IsCompleted(); }

    // These return false when the task is already complete.
    bool TrySetResult(Stored result) const {
        if (!producer_->State->TryClaim())
            return false;
        if constexpr (HasResult)
            producer_->State->Result.emplace(std::move(result));
        producer_->State->Publish();
        return true;
    }
    bool TrySetCompleted() const
        requires(!HasResult)
    {
        return TrySetResult({});
    }
    bool TrySetException(std::exception_ptr error) const { return producer_->State->TryFail(std::move(error)); }
    bool TrySetCanceled() const { return producer_->State->TryCancel(); }

    // These throw when the task is already complete.
    void SetResult(Stored result) const { RequireFirst(TrySetResult(std::move(result))); }
    void SetCompleted() const { RequireFirst(TrySetCompleted()); }
    void SetException(std::exception_ptr error) const { RequireFirst(TrySetException(std::move(error))); }
    void SetCanceled() const { RequireFirst(TrySetCanceled()); }

    /// Cancels the task when `token` is cancelled first.
    void CancelOn(const CancellationToken& token) const {
        if (!token.CanBeCanceled())
            return;
        auto registration = token.Register([state = producer_->State] { state->TryCancel(); });
        producer_->State->OnCompleted([kept = std::move(registration)](const std::exception_ptr&) {});
    }

    /// Completes the task as `other` completes, unless it is complete by then.
    void Follow(Task<T> other) const {
        const Task<> watched = other;
        watched.OnCompleted([source = *this, other = std::move(other)](const std::exception_ptr& error) mutable {
            if (error)
                source.TrySetException(error);
            else if constexpr (HasResult)
                source.TrySetResult(std::move(other).Result());
            else
                source.TrySetCompleted();
        });
    }

private:
    struct Producer {
        ~Producer() { State->TryCancel(); }
        const std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
    };

    static void RequireFirst(bool wasFirst) {
        if (!wasFirst)
            throw InvalidOperationException(u"The task is already complete."_s);
    }

    std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

} // namespace Quillmark
