#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/tasks/Task.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The base of whatever is shown over the whole window without leaving the page: dialogs, menus, blockers. Its
/// registered view has a `PopupView` as its root. Belongs to the UI thread.
///
/// A popup lives at least until it has left the screen, and may be shown again afterwards.
class PopupViewModel : public ObservableObject, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(bool, IsShown)

public:
    /// Raised once for each showing, before anything leaves the screen.
    Event<> OnClosing;

    /// Ends once the popup is shown, or with `waitForClose` once it is gone. An open popup comes to the front.
    Task<> ShowAsync(bool waitForClose = false);
    /// Closes this popup, also one that is not on top, and ends once it is gone.
    virtual Task<> CloseAsync();

    /// These two close the popup.
    VIEW_INVOKABLE(void, OnBackgroundClicked, (), OnBackgroundClickedImpl())
    virtual void OnBackgroundClickedImpl();
    VIEW_INVOKABLE(bool, HandleBackButton, () final, HandleBackButtonImpl())
    virtual bool HandleBackButtonImpl();
    bool HandleMenuButton() override { return true; }
};

} // namespace Korvid
