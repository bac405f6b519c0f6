#pragma once

namespace Korvid {

/// The on-screen keyboard of a device that has one. Belongs to the UI thread.
class IKeyboardHelper {
public:
    virtual ~IKeyboardHelper() = default;

    virtual void HideKeyboard() = 0;
};

} // namespace Korvid
