#pragma once

#include "framework/events/Event.h"

namespace Korvid {

/// Whether a user is signed in and the package's scripts have been injected: until then an application link has
/// nothing to open and nobody to open it for. Start-up connects it to the sign-in and the package. Belongs to the UI
/// thread.
class IApplicationLinkReadiness {
public:
    virtual ~IApplicationLinkReadiness() = default;

    virtual bool IsReady() const = 0;
    /// Raised with the new value whenever `IsReady` changes.
    Event<bool> ReadyChanged;
};

} // namespace Korvid
