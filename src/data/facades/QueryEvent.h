#pragma once

#include "framework/events/HandlerList.h"
#include "framework/support/Prelude.h"

#include <tuple>

namespace Korvid {

/// An event that a query raises. It keeps the rules of `Event` for subscriptions and threads, but a handler that throws
/// fails the query, and the handlers after it are not called: whoever watches a page's queries must not be passed by.
template <class... Arguments>
class QueryEvent {
public:
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return handlers_.Add([handler = std::move(handler)](void* packed) mutable {
            std::apply([&](auto&... arguments) { CallHandler(handler, arguments...); }, *static_cast<Packed*>(packed));
        });
    }

    void Raise(Arguments... arguments) const {
        Packed packed(arguments...);
        const HandlerList::Snapshot handlers = handlers_.TakeSnapshot();
        for (std::size_t index = 0; index < handlers.Count(); ++index)
            handlers.Call(index, &packed);
    }

private:
    using Packed = std::tuple<const Arguments&...>;

    mutable HandlerList handlers_;
};

} // namespace Korvid
