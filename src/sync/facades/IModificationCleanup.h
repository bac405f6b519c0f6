#pragma once

namespace Korvid {

/// The maintenance entry of the main menu that discards all unsent changes. UI thread.
class IModificationCleanup {
public:
    virtual ~IModificationCleanup() = default;

    virtual void ShowMainMenuItem() = 0;
};

} // namespace Korvid
