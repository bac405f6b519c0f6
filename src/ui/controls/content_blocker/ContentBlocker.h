#pragma once

#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// Dims the whole window and shows a message in its middle, while the user is not to use the page. A click on it or
/// the back button closes it, as any popup. Belongs to the UI thread.
class ContentBlocker : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Text)

public:
    explicit ContentBlocker(QString text = {}) { SetText(std::move(text)); }
};

} // namespace Korvid
