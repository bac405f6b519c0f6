#pragma once

namespace Korvid {

/// A view-model that answers the back and menu buttons while it is on top. Both return whether they were handled.
class IHardwareButtonHandler {
public:
    virtual ~IHardwareButtonHandler() = default;

    virtual bool HandleBackButton() = 0;
    virtual bool HandleMenuButton() = 0;
};

} // namespace Korvid
