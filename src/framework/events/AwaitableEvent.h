#pragma once

#include "framework/events/HandlerList.h"
#include "framework/tasks/Task.h"

#include <tuple>
#include <vector>

namespace Quillmark {

/// The untyped part of `AwaitableEvent`.
class AwaitableEventBase {
public:
    bool HasSubscribers() const { return !handlers_.IsEmpty(); }

protected:
    struct Call {
        const void* Arguments;
        Task<> Result;
    };

    /// Reports each failure as it comes, or gives them all, in the order of the handlers; cancellations are none.
    static Task<std::vector<std::exception_ptr>> CallInTurnAsync(HandlerList::Snapshot handlers, const void* arguments,
                                                                 bool collect);
    static Task<> CallTogetherAsync(const HandlerList::Snapshot& handlers, const void* arguments);

    mutable HandlerList handlers_;

private:
    static Task<> StartAsync(const HandlerList::Snapshot& handlers, std::size_t index, const void* arguments);
};

/// An `Event` whose raiser waits for the tasks that its handlers return. The same rules for subscriptions and threads
/// hold, and the arguments live until the raise has completed.
template <class... Arguments>
class AwaitableEvent : public AwaitableEventBase {
public:
    /// `handler` takes the event's arguments, or none, and returns a task or nothing. It should call a coroutine and
    /// not be one, since its captures end with the subscription.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return handlers_.Add([handler = std::move(handler)](void* packed) mutable {
            auto& call = *static_cast<Call*>(packed);
            const auto invoke = [&](auto&... arguments) { return CallHandler(handler, arguments...); };
            const auto& arguments = *static_cast<const Packed*>(call.Arguments);
            if constexpr (std::is_void_v<decltype(std::apply(invoke, arguments))>)
                std::apply(invoke, arguments);
            else
                call.Result = std::apply(invoke, arguments);
        });
    }

    /// Calls each handler once the one before has finished. A failure is logged and the others go on.
    Task<> RaiseAsync(Arguments... arguments) const {
        const Packed packed(arguments...);
        co_await CallInTurnAsync(handlers_.TakeSnapshot(), &packed, false);
    }

    /// Calls each handler once the one before has finished, and gives the raiser the failures, in the order of the
    /// handlers, to judge. A handler cancelled because its object died meanwhile has none.
    Task<std::vector<std::exception_ptr>> RaiseCollectingFailuresAsync(Arguments... arguments) const {
        const Packed packed(arguments...);
        co_return co_await CallInTurnAsync(handlers_.TakeSnapshot(), &packed, true);
    }

    /// Calls all handlers at once and waits for all. The first failure is the raiser's.
    Task<> RaiseTogetherAsync(Arguments... arguments) const {
        const Packed packed(arguments...);
        co_await CallTogetherAsync(handlers_.TakeSnapshot(), &packed);
    }

private:
    using Packed = std::tuple<const Arguments&...>;
};

} // namespace Quillmark
