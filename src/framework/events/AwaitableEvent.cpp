#include "framework/events/AwaitableEvent.h"

#include "framework/errors/FailureReport.h"
#include "framework/tasks/TaskCombinators.h"

namespace Quillmark {

Task<> AwaitableEventBase::StartAsync(const HandlerList::Snapshot& handlers, std::size_t index, const void* arguments) {
    Call call{arguments};
    try {
        handlers.Call(index, &call);
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    return call.Result;
}

Task<std::vector<std::exception_ptr>> AwaitableEventBase::CallInTurnAsync(HandlerList::Snapshot handlers,
                                                                          const void* arguments, bool collect) {
    std::vector<std::exception_ptr> failures;
    for (std::size_t index = 0; index < handlers.Count(); ++index) {
        // A handler is cancelled when its object dies meanwhile, which is no failure.
        auto error = co_await ErrorOf(StartAsync(handlers, index, arguments));
        if (!error || IsCancellation(error))
            continue;
        if (collect)
            failures.push_back(std::move(error));
        else
            ReportFailure(u"An event handler failed."_s, error);
    }
    co_return failures;
}

Task<> AwaitableEventBase::CallTogetherAsync(const HandlerList::Snapshot& handlers, const void* arguments) {
    std::vector<Task<>> tasks;
    for (std::size_t index = 0; index < handlers.Count(); ++index)
        tasks.push_back(StartAsync(handlers, index, arguments));
    return WhenAll(std::move(tasks));
}

} // namespace Quillmark
