#pragma once

#include "ui/shell/containers/animations/AnimatedElement.h"

namespace Korvid {

/// One showing of a screen in the sign-in overlay, which fades in over the one before. A screen that is shown again
/// gets a new one, and with it a new view. Belongs to the UI thread.
class LoginUiContent : public AnimatedElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, Screen)

public:
    explicit LoginUiContent(std::shared_ptr<ObservableObject> screen) { SetScreen(std::move(screen)); }
};

} // namespace Korvid
