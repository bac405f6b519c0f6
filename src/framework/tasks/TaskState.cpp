/*
 * Carries an outcome from its producer to its waiters, and resumes or destroys suspended
 * coroutines. A producer must win TryClaim, then write the outcome, then call Publish, which runs
 * the queued continuations on the producer's thread. A coroutine claims when it returns or throws
 * but publishes only from its promise's destructor. ResumeAfter posts a waiting coroutine back to
 * the executor it suspended on.
 */
#include "framework/tasks/TaskState.h"

#include "framework/errors/FailureReport.h"
#include "framework/tasks/Executor.h"

namespace Quillmark::Detail {
namespace {

/// Owns a suspended coroutine: one that cannot be resumed, because its object or its thread is gone, is destroyed.
class Resumption {
public:
    Resumption(std::coroutine_handle<> coroutine, const PromiseBase& promise)
        : coroutine_(coroutine), promise_(promise) {}
    Resumption(Resumption&& other) noexcept
        : coroutine_(std::exchange(other.coroutine_, nullptr)), promise_(other.promise_) {}
    ~Resumption() {
        if (coroutine_)
            coroutine_.destroy();
    }

    void operator()() {
        // The handle is cleared first because the resumed coroutine may end and free its own
        // frame, which must not be destroyed twice. With the owner gone the handle stays, and the
        // destructor destroys the frame.
        if (!promise_.OwnerIsGone())
            std::exchange(coroutine_, nullptr).resume();
    }

private:
    std::coroutine_handle<> coroutine_;
    const PromiseBase& promise_;
};

void Run(const TaskStateBase::Continuation& continuation, const std::exception_ptr& error) {
    try {
        continuation(error);
    } catch (...) {
        ReportFailure(u"A task's continuation failed"_s, std::current_exception());
    }
}

} // namespace

TaskStateBase::TaskStateBase() = default;
TaskStateBase::~TaskStateBase() = default;

void TaskStateBase::Publish() {
    std::vector<Continuation> due;
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock that OnCompleted also takes, so a continuation is either in the list
        // taken here or sees the completed flag; none is missed.
        completed_.store(true, std::memory_order_release);
        due.swap(continuations_);
    }
    // A continuation may release the last reference to this state.
    const std::exception_ptr error = Error;
    for (const Continuation& continuation : due)
        Run(continuation, error);
}

bool TaskStateBase::TryFail(std::exception_ptr error) {
    Q_ASSERT(error);
    if (!TryClaim())
        return false;
    Error = std::move(error);
    Publish();
    return true;
}

bool TaskStateBase::TryCancel() {
    // The early test merely saves making an exception; TryClaim inside TryFail decides a race.
    return !claimed_ && TryFail(std::make_exception_ptr(OperationCanceledException()));
}

void TaskStateBase::OnCompleted(Continuation continuation) {
    std::unique_lock lock(mutex_);
    if (!IsCompleted()) {
        continuations_.push_back(std::move(continuation));
        return;
    }
    lock.unlock();
    Run(continuation, std::exception_ptr(Error));
}

PromiseBase::PromiseBase(std::shared_ptr<TaskStateBase> state, const LifetimeBound* owner)
    : state_(std::move(state)), hasOwner_(owner != nullptr) {
    // Without an owner the weak pointer stays empty and would also read as expired, hence the
    // separate flag.
    if (owner)
        owner_ = owner->Lifetime();
}

PromiseBase::~PromiseBase() {
    // Cancelling fails if the coroutine returned or threw, since that claimed the state; the
    // stored outcome is then published. A frame destroyed while suspended is still unclaimed and
    // ends as cancelled.
    if (!state_->TryCancel())
        state_->Publish();
}

void PromiseBase::unhandled_exception() {
    state_->TryClaim();
    state_->Error = std::current_exception();
}

bool PromiseBase::ResumeAfter(const std::shared_ptr<TaskStateBase>& awaited, std::coroutine_handle<> coroutine) const {
    const bool isCompleted = !awaited || awaited->IsCompleted();
    // When the awaited task is complete but the owner is gone, the coroutine must not go on; the
    // Resumption posted below destroys it instead.
    if (isCompleted && !OwnerIsGone())
        return false;

    auto resume = [executor = Executor::Current(), resumption = Resumption(coroutine, *this)](
                      const std::exception_ptr&) mutable { executor->Post(std::move(resumption)); };
    // On the pool the coroutine may resume and end, taking `awaited` with it, before this call returns.
    if (isCompleted)
        resume(nullptr);
    else
        std::shared_ptr(awaited)->OnCompleted(std::move(resume));
    return true;
}

} // namespace Quillmark::Detail
