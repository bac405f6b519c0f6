#pragma once

#include "foundation/values/Json.h"

namespace Korvid {

/// A hub answer that is whole, readable JSON but not in the form that its operation gives: a member of the wrong kind
/// or beyond what its type holds, or members that are unknown, missing or out of order. Unlike a cut-off or garbled
/// one, the same answer would come again if it were asked for again, so it is the hub server's fault and not the
/// network's. Its message names the member but never quotes the text.
class MalformedAnswerException : public JsonException {
public:
    using JsonException::JsonException;
};

} // namespace Korvid
