#pragma once

#include "framework/events/HandlerList.h"
#include "framework/support/Prelude.h"

#include <tuple>

namespace Quillmark {

/// Calls its handlers in subscription order, on the thread that raises it. Any thread may subscribe and raise; a
/// subscriber on another thread than the raiser must not capture anything that dies with its subscription, since ending
/// one does not wait for a running handler.
///
/// A handler that throws is logged and the others go on. One that subscribes during a raise is called from the next
/// raise on; after its subscription has ended, or the event was destroyed, none is called, even by a running raise.
/// An argument that handlers fill in is declared as a reference: `Event<CloseRequest&>`.
template <class... Arguments>
class Event {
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
        handlers_.CallAll(&packed);
    }

    bool HasSubscribers() const { return !handlers_.IsEmpty(); }

private:
    using Packed = std::tuple<const Arguments&...>;

    mutable HandlerList handlers_;
};

} // namespace Quillmark
