#pragma once

#include "navigation/IOverlay.h"
#include "ui/shell/containers/master/SmoothAnimationContentView.h"

namespace Korvid {

/// The sign-in overlay: one screen at a time over the sign-in background, each new one fading in over the last. It
/// lies above everything else until it is hidden. Belongs to the UI thread.
class LoginUiContainer : public ObservableObject, public IOverlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(SmoothAnimationContentView, Container, Make<SmoothAnimationContentView>())

public:
    /// Ends once the screen is in place; its fade-in goes on. A screen without a view is logged and shows nothing.
    Task<> SetContentAsync(std::shared_ptr<ObservableObject> content);
    /// The screen shown last, or null.
    std::shared_ptr<ObservableObject> CurrentScreen() const;
    /// Asks whoever shows the overlay to remove it, after what is already queued. Harmless when nobody does.
    void Hide();

    std::shared_ptr<ObservableObject> View() override { return Shared(this); }
    bool AlwaysOnTop() const override { return true; }
};

} // namespace Korvid
