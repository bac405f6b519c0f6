#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// The page of a scanner dialog, as its view-model and provider see it. Belongs to the UI thread.
class IBarcodeScannerView {
public:
    virtual ~IBarcodeScannerView() = default;

    /// Ends when the dialog has been closed, by whatever means.
    virtual Task<> ShowDialogAsync() = 0;
    /// Closes this dialog, once; a later call, or one after the user left it, does nothing.
    virtual Task<> CloseDialogAsync() = 0;
    virtual void TurnTorchOff() = 0;
    /// Switches the torch on or off, where the camera has one; the view-model hears of it through NotifyTorchStatus.
    virtual void ToggleTorch() = 0;
};

} // namespace Korvid
