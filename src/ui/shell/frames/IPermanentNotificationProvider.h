#pragma once

#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// What the package wants to tell the user for as long as it lasts, such as a delayed synchronization. Start-up
/// connects it to the package manager. Belongs to the UI thread.
class IPermanentNotificationProvider {
public:
    virtual ~IPermanentNotificationProvider() = default;

    /// Observable. A view-model with a registered view, or null.
    virtual std::shared_ptr<ObservableObject> View() const = 0;
};

} // namespace Korvid
