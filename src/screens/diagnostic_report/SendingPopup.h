#pragma once

#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// Covers the window with a spinner while a diagnostic report is prepared and sent, and takes the keyboard from the
/// page beneath, so that nothing there changes or starts again meanwhile. Neither a click nor the back button closes
/// it; the send does. Belongs to the UI thread.
class SendingPopup : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    void OnBackgroundClickedImpl() override {}
    bool HandleBackButtonImpl() override { return true; }
};

} // namespace Korvid
