#pragma once

#include "framework/components/ComponentContainer.h"

namespace Korvid {

/// Resolves components for code that is not built by injection. Any thread may ask, but a component that does not
/// exist yet is constructed on the thread that asks.
class IComponentProvider {
public:
    virtual ~IComponentProvider() = default;

    /// The one component that provides the interface; throws `ResolveComponentException` otherwise.
    template <class Interface>
    std::shared_ptr<Interface> ResolveInstance() {
        return Container().ResolveInstance<Interface>();
    }
    /// The one component that provides the interface, or null if there is none or more than one.
    template <class Interface>
    std::shared_ptr<Interface> TryResolveInstance() {
        return Container().TryResolveInstance<Interface>();
    }

protected:
    virtual Quillmark::ComponentContainer& Container() = 0;
};

} // namespace Korvid
