#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/theme/overlays/PageSettings.h"

#include <QPointer>

#include <qqmlregistration.h>

namespace Korvid {

class Overlay;

/// A page on the modal stack, as the NavigationHelper keeps it. Belongs to the UI thread.
class ModalPage : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, Page)

public:
    ModalPage(std::shared_ptr<ObservableObject> page, PageSettings settings);

    /// The page's own answer when it is an IHardwareButtonHandler that handles the button; otherwise the page closes,
    /// as its close button would. Either way the button never reaches the pages beneath.
    VIEW_INVOKABLE(bool, HandleBackButton, (), HandleBackButtonImpl())
    bool HandleBackButtonImpl();
    bool HandleMenuButton();

    /// Changed only as the page is pushed.
    PageSettings Settings;
    const TaskCompletionSource<> ClosedEvent;
    QPointer<Overlay> Shown;
};

} // namespace Korvid
