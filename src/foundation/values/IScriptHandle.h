#pragma once

namespace Korvid {

/// An object, array or function that lives in the script engine, as far as a Value needs to know it. The engine's own
/// handle type derives from this and adds reading and calling; `value.AsHandle<T>()` gives it back.
///
/// These operations and the destructor must be safe on any thread, also after the engine is gone.
class IScriptHandle {
public:
    virtual ~IScriptHandle() = default;

    virtual bool IsFunction() const = 0;

    /// Whether both handles stand for the very same script object. Decides the equality of two Values.
    virtual bool IsSameObject(const IScriptHandle& other) const { return this == &other; }
};

} // namespace Korvid
