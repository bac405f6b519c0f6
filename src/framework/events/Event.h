#pragma once

#include "framework/events/HandlerList.h"
#include "framework/support/Prelude.h"

#include <tuple>

namespace Quillmark {

/// What a raise does with a handler that throws.
enum class HandlerFailure {
    /// Logs the failure and goes on with the other handlers.
    Logged,
    /// Stops, and throws the failure to the raiser.
    Thrown,
};

/// Calls its handlers in subscription order, on the thread that raises it. Any thread may subscribe and raise. Ending a
/// subscription waits for its handler while that runs on another thread, so a handler may use what dies with its
/// subscription, such as its owner's `this`; it must then not wait for the thread that ends it.
///
/// One that subscribes during a raise is called from the next raise on; after its subscription has ended, or the
/// event was destroyed, none is called, even by a running raise. An argument that handlers fill in is declared as a
/// reference: `Event<CloseRequest&>`.
template <HandlerFailure OnFailure, class... Arguments>
class BasicEvent {
public:
    /// `handler` takes the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return handlers_.Add([handler = std::move(handler)](void* packed) mutable {
            std::apply([&](auto&... arguments) { CallHandler(handler, arguments...); }, *static_cast<Packed*>(packed));
        });
    }

    /// Takes copies, so that a handler may change or destroy what the caller passed.
    void Raise(Arguments... arguments) const {
        Packed packed(arguments...);
        if constexpr (OnFailure == HandlerFailure::Logged)
            handlers_.CallAll(&packed);
        else
            handlers_.CallUntilFailure(&packed);
    }

    /// Calls every handler whatever the event's rule, and gives the raiser the failures of those that threw, in their
    /// order, to judge: for a question to the listeners, where one that fails must not read as one that agrees.
    [[nodiscard]] std::vector<std::exception_ptr> RaiseCollectingFailures(Arguments... arguments) const {
        Packed packed(arguments...);
        return handlers_.CallAllCollectingFailures(&packed);
    }

    bool HasSubscribers() const { return !handlers_.IsEmpty(); }

private:
    using Packed = std::tuple<const Arguments&...>;

    mutable HandlerList handlers_;
};

/// The event of most uses: a handler that throws is logged, and the others go on.
template <class... Arguments>
using Event = BasicEvent<HandlerFailure::Logged, Arguments...>;

} // namespace Quillmark
