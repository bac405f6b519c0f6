#pragma once

namespace Korvid {

/// The showcase's samples as its page's view sees them. UI thread.
class INativeDemoViewModel {
public:
    virtual ~INativeDemoViewModel() = default;

    /// Stops what the samples keep running: the snackbar timer and the simulated transfers. Called when the page
    /// closes; nothing starts them again.
    virtual void Disappearing() = 0;
};

} // namespace Korvid
