#pragma once

#include "framework/tasks/Task.h"
#include "support/core/Printers.h"

#include <functional>

namespace Quillmark {

/// Real time, and generous: it only runs out when a test is about to fail.
constexpr std::chrono::milliseconds TestPatience = 30s;

/// Runs this thread's event loop until `condition` holds; throws a TimeoutException if it never does.
void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = TestPatience,
               std::source_location where = std::source_location::current());

/// Runs the work queued for this thread, and the work that it queues in turn, until there is none.
void RunQueuedWork();

void AwaitCompletion(const Task<>& task, std::source_location where = std::source_location::current());

/// A test's co_await: runs the event loop until the task completes, and gives its result or throws its error.
template <class T>
T Await(Task<T> task, std::source_location where = std::source_location::current()) {
    AwaitCompletion(task, where);
    return std::move(task).Result();
}

} // namespace Quillmark
