#pragma once

#include "framework/events/Subscription.h"

#include <QMutex>

#include <concepts>
#include <exception>
#include <memory>
#include <vector>

namespace Quillmark {

/// The untyped part of an event: its handlers in subscription order. Any thread may use it.
class HandlerList {
    struct Slot;

public:
    /// Takes a pointer to whatever the event packs its arguments into.
    using Handler = UniqueFunction<void(void*)>;

    /// The handlers that were subscribed when a raise began. It may outlive the list.
    class Snapshot {
    public:
        std::size_t Count() const { return slots_.size(); }
        /// Calls one handler, unless its subscription has ended or the list was destroyed in the meantime.
        void Call(std::size_t index, void* arguments) const;

    private:
        friend HandlerList;
        std::vector<std::weak_ptr<Slot>> slots_;
    };

    HandlerList() = default;
    ~HandlerList();
    Q_DISABLE_COPY_MOVE(HandlerList)

    Subscription Add(Handler handler);
    bool IsEmpty() const;
    Snapshot TakeSnapshot() const;
    /// Calls every handler; one that throws is logged and the others go on.
    void CallAll(void* arguments) const;
    /// Calls every handler, and gives the failures of those that threw, in their order, without logging them.
    std::vector<std::exception_ptr> CallAllCollectingFailures(void* arguments) const;
    /// Calls every handler until one throws, and throws that.
    void CallUntilFailure(void* arguments) const;

private:
    mutable QMutex mutex_;
    std::vector<std::weak_ptr<Slot>> slots_;
};

/// Calls `handler` with the arguments, or without any when it takes none.
template <class Handler, class... Arguments>
decltype(auto) CallHandler(Handler& handler, Arguments&... arguments) {
    if constexpr (std::invocable<Handler&, Arguments&...>)
        return handler(arguments...);
    else
        return handler();
}

} // namespace Quillmark
