#pragma once

namespace Korvid {

/// Marks a component that is created right after the user interface, so that it starts its work without being asked.
/// List it in the component's registration.
class ILoadOnStartUp {
public:
    virtual ~ILoadOnStartUp() = default;
};

} // namespace Korvid
