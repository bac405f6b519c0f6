/*
 * Implements what a task can do whatever its result type, mostly on top of the completion
 * callback: blocking waits have it release a semaphore, and Detach has it pass failures to a
 * replaceable handler. A task without state counts as one that has succeeded.
 */
#include "framework/tasks/Task.h"

#include "framework/errors/FailureReport.h"
#include "framework/tasks/Executor.h"

#include <QSemaphore>

#include <atomic>

namespace Quillmark {
namespace {

void ReportDetachedFailure(const std::exception_ptr& error, std::source_location where) {
    ReportFailure(u"A detached task failed"_s, error, where);
}

std::atomic<DetachedFailureHandler> detachedFailureHandler = &ReportDetachedFailure;

std::shared_ptr<QSemaphore> SignalOf(const TaskBase& task) {
    // Shared with the callback, since after a timed-out WaitFor the task may complete when the
    // waiter has long returned.
    auto completed = std::make_shared<QSemaphore>();
    task.OnCompleted([completed](const std::exception_ptr&) { completed->release(); });
    return completed;
}

} // namespace

void TaskBase::OnCompleted(Detail::TaskStateBase::Continuation callback) const {
    if (state_)
        state_->OnCompleted(std::move(callback));
    else
        callback(nullptr);
}

bool TaskBase::WaitFor(std::chrono::milliseconds timeout) const {
    return SignalOf(*this)->try_acquire_for(timeout);
}

void TaskBase::Block() const {
    Q_ASSERT_X(!Executor::Ui()->IsCurrent(), "Task::Wait", "the UI thread must await, not block");
    SignalOf(*this)->acquire();
}

void TaskBase::ThrowIfFailed() const {
    if (!IsCompleted())
        throw InvalidOperationException(u"The task has not completed."_s);
    if (state_ && state_->Error)
        std::rethrow_exception(state_->Error);
}

void Detach(const Task<>& task, std::source_location where) {
    task.OnCompleted([where](const std::exception_ptr& error) {
        // The handler is loaded when the failure arrives, so one installed after the call to
        // Detach still receives it.
        if (error && !IsCancellation(error))
            detachedFailureHandler.load()(error, where);
    });
}

DetachedFailureHandler SetDetachedFailureHandler(DetachedFailureHandler handler) {
    return detachedFailureHandler.exchange(handler);
}

} // namespace Quillmark
