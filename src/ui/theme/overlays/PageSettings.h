#pragma once

namespace Korvid {

/// Each specific orientation has the bit of its general one.
enum class Orientation {
    None = 0,
    Portrait = 1,
    Landscape = 2,
    PortraitUp = 5,
    PortraitDown = 9,
    LandscapeLeft = 18,
    LandscapeRight = 34,
};

/// What a modal page asks for while it is the topmost.
struct PageSettings {
    /// A wish that a desktop's window cannot grant.
    Orientation LockToOrientation = Orientation::None;
    /// How the device was turned as the page was pushed; the NavigationHelper notes it.
    Orientation PreviousOrientation = Orientation::None;
    /// The screen stays on.
    bool ForceAwake = false;
    /// Whoever waits for the page's closing goes on as soon as another page covers it.
    bool RemoveOnNewPage = false;
};

} // namespace Korvid
