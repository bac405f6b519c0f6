#pragma once

#include "framework/events/Event.h"

namespace Korvid {

/// An event that a query raises. It keeps the rules of `Event` for subscriptions and threads, but a handler that throws
/// fails the query, and the handlers after it are not called: whoever watches a page's queries must not be passed by.
template <class... Arguments>
using QueryEvent = BasicEvent<HandlerFailure::Thrown, Arguments...>;

} // namespace Korvid
