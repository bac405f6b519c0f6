#pragma once

#include "framework/observables/ObservableObject.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A modal page that carries an overlay which stays above everything else. Belongs to the UI thread.
class OverlayPage : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, Content)

public:
    explicit OverlayPage(std::shared_ptr<ObservableObject> content) { SetContent(std::move(content)); }
};

} // namespace Korvid
