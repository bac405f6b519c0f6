#pragma once

#include "framework/events/Event.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// Something that the shell lays over the main view until it asks to be closed. Belongs to the UI thread.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    Event<> RequestClose;

    /// A view-model with a registered view, which is given the whole area.
    virtual std::shared_ptr<ObservableObject> View() = 0;
    /// Whether it stays above other overlays and dialogs.
    virtual bool AlwaysOnTop() const = 0;
};

} // namespace Korvid
