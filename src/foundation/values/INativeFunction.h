#pragma once

namespace Korvid {

/// A C++ function on its way into a script, as far as a Value needs to know it. The engine's own function type derives
/// from this and adds the call; `value.AsFunction<T>()` gives it back. May be destroyed on any thread.
class INativeFunction {
public:
    virtual ~INativeFunction() = default;
};

} // namespace Korvid
