/*
 * Combines tasks by registering callbacks that complete a shared source, so no thread blocks while
 * waiting.
 */
#include "framework/tasks/TaskCombinators.h"

namespace Quillmark {

Task<> WhenAll(std::vector<Task<>> tasks) {
    struct Join {
        void Finish() const {
            // Goes by list order, not by time: if task 2 fails before task 0 does, the result is
            // still task 0's error.
            for (const Task<>& task : Tasks) {
                if (const auto error = task.Error())
                    return Source.SetException(error);
            }
            Source.SetCompleted();
        }

        std::vector<Task<>> Tasks;
        std::atomic<size_t> Running;
        TaskCompletionSource<> Source;
    };

    if (tasks.empty())
        return {};
    const auto join = std::make_shared<Join>();
    // Set before any callback is registered, because an already completed task calls back at once
    // and would otherwise count down from zero.
    join->Running = tasks.size();
    join->Tasks = std::move(tasks);
    for (const Task<>& task : join->Tasks) {
        task.OnCompleted([join](const std::exception_ptr&) {
            if (--join->Running == 0)
                join->Finish();
        });
    }
    return join->Source.GetTask();
}

Task<size_t> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty())
        throw ArgumentException(u"There is no task to wait for."_s);
    const TaskCompletionSource<size_t> source;
    // Registers no further once a completed task has settled the result. With task 0 pending and 1
    // and 2 done, index 1 wins and 2 is not looked at.
    for (size_t index = 0; index < tasks.size() && !source.IsCompleted(); ++index)
        tasks[index].OnCompleted([source, index](const std::exception_ptr&) { source.TrySetResult(index); });
    return source.GetTask();
}

Task<std::exception_ptr> ErrorOf(const Task<>& task) {
    const TaskCompletionSource<std::exception_ptr> source;
    // The error becomes the result, so the returned task succeeds even when `task` failed.
    task.OnCompleted([source](const std::exception_ptr& error) { source.SetResult(error); });
    return source.GetTask();
}

} // namespace Quillmark
