#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A modal page that carries an overlay which stays above everything else. While it is shown the pages below are out
/// of sight, so a snackbar for the user stands on it. Belongs to the UI thread.
class OverlayPage : public ObservableObject, public ISnackbarContainerView, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, Content)
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())

public:
    explicit OverlayPage(std::shared_ptr<ObservableObject> content) { SetContent(std::move(content)); }

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

    /// The overlay is left only its own way, as a sign-in by signing in: the back button goes to it, or to nothing.
    bool HandleBackButton() override {
        const auto content = std::dynamic_pointer_cast<IHardwareButtonHandler>(Content());
        if (content)
            content->HandleBackButton();
        return true;
    }
    bool HandleMenuButton() override {
        const auto content = std::dynamic_pointer_cast<IHardwareButtonHandler>(Content());
        return content && content->HandleMenuButton();
    }
};

} // namespace Korvid
