#pragma once

#include "framework/support/Prelude.h"

#include <memory>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// What start-up shows in the window for the whole run. UI thread.
class IMainComponent {
public:
    virtual ~IMainComponent() = default;

    /// The root frame, a view-model with a registered view.
    virtual std::shared_ptr<ObservableObject> View() = 0;
};

} // namespace Korvid
