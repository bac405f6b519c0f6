#pragma once

#include "framework/observables/ObservableObject.h"

#include <optional>

namespace Korvid {

class IPermanentNotificationProvider;

/// What the root frames show in their strip above the pages: the package's notice while it has one, otherwise a
/// notice of the sign-in or the disclaimer until the user closes it, otherwise nothing. Belongs to the UI thread.
class PermanentNotification : public ObservableObject {
    /// None hides the strip; an empty text still shows it.
    STORED_VALUE(std::optional<QString>, Disclaimer)
    /// Comes before the disclaimer, and goes when closed or at the next logout.
    STORED_VALUE(std::optional<QString>, SignInNotice)
    /// A view-model with a registered view, or null. A disclaimer comes in a new one each time it applies.
    DERIVED_VALUE(std::shared_ptr<ObservableObject>, View, GetPermanentNotificationView())

public:
    /// `provider` may be null.
    PermanentNotification(std::shared_ptr<IPermanentNotificationProvider> provider, std::optional<QString> disclaimer);

private:
    std::shared_ptr<ObservableObject> GetPermanentNotificationView();

    const std::shared_ptr<IPermanentNotificationProvider> provider_;
};

} // namespace Korvid
