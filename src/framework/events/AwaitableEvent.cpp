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

Task<> AwaitableEventBase::CallInTurnAsync(HandlerList::Snapshot handlers, const void* arguments) {
    for (std::size_t index = 0; index < handlers.Count(); ++index) {
        // A handler is cancelled when its object dies meanwhile, which is no failure.
        if (const auto error = co_await ErrorOf(StartAsync(handlers, index, arguments));
            error && !IsCancellation(error))
            ReportFailure(u"An event handler failed."_s, error);
    }
}

Task<> AwaitableEventBase::CallTogetherAsync(const HandlerList::Snapshot& handlers, const void* arguments) {
    std::vector<Task<>> tasks;
    for (std::size_t index = 0; index < handlers.Count(); ++index)
        tasks.push_back(StartAsync(handlers, index, arguments));
    return WhenAll(std::move(tasks));
}

} // namespace Quillmark
