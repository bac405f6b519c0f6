#pragma once

#include "framework/support/UniqueFunction.h"
#include "framework/tasks/LifetimeBound.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What lies behind Task and TaskCompletionSource. As much as possible is not a template, to keep compiling fast.
namespace Quillmark::Detail {

/// The outcome of an operation and who waits for it. A producer claims it, stores the outcome and publishes it.
class TaskStateBase {
public:
    using Continuation = UniqueFunction<void(const std::exception_ptr&)>;

    TaskStateBase();
    ~TaskStateBase();

    bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
    bool TryClaim() { return !claimed_.exchange(true); }
    void Publish();

    bool TryFail(std::exception_ptr error);
    bool TryCancel();
    void OnCompleted(Continuation continuation);

    std::exception_ptr Error;

private:
    std::atomic<bool> claimed_ = false;
    std::atomic<bool> completed_ = false;
    std::mutex mutex_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    /// Says that several may ask for the result. Until then it is moved out, so T need not be copyable.
    void Share() {
        if constexpr (std::is_copy_constructible_v<T>)
            copy_.store(+[](const T& value) -> T { return value; }, std::memory_order_relaxed);
    }

    T TakeResult() {
        const auto copy = copy_.load(std::memory_order_relaxed);
        return copy ? copy(*Result) : T(std::move(*Result));
    }

    std::optional<T> Result;

private:
    std::atomic<T (*)(const T&)> copy_ = nullptr;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void Share() {}
};

class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();

    /// Resumes `coroutine`, whose promise this is, on the calling thread once `awaited` has completed. Returns
    /// false instead if it can go straight on.
    bool ResumeAfter(const std::shared_ptr<TaskStateBase>& awaited, std::coroutine_handle<> coroutine) const;

    bool OwnerIsGone() const { return hasOwner_ && owner_.expired(); }

protected:
    PromiseBase(std::shared_ptr<TaskStateBase> state, const LifetimeBound* owner);

    /// Completes the task, so that awaiters find the coroutine's locals destroyed and its locks released.
    ~PromiseBase();

    std::shared_ptr<TaskStateBase> state_;

private:
    std::weak_ptr<const void> owner_;
    bool hasOwner_;
};

template <class T>
class ReturningPromise : public PromiseBase {
public:
    void return_value(T value) {
        static_cast<TaskState<T>&>(*state_).Result.emplace(std::move(value));
        state_->TryClaim();
    }

protected:
    using PromiseBase::PromiseBase;
};

template <>
class ReturningPromise<void> : public PromiseBase {
public:
    void return_void() { state_->TryClaim(); }

protected:
    using PromiseBase::PromiseBase;
};

} // namespace Quillmark::Detail
