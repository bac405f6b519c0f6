#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/tasks/Task.h"

namespace Korvid {

/// The texts of the fatal-error screen; none gives the screen's own.
struct FatalErrorTexts {
    QString Banner;
    QString Header;
    QString Description;
};

/// The states in which an interactive sign-in may end; each call completes once the sign-in manager has switched.
/// Belongs to the UI thread.
class ILoginStateSwitch {
public:
    virtual ~ILoginStateSwitch() = default;

    /// A first sign-in: the customization package is checked next.
    virtual Task<> SwitchToLoginInProgressAsync(AuthenticationUser user) = 0;
    virtual Task<> SwitchToNotLoggedInOfflineAsync(QString message) = 0;
    /// A known user signed in again.
    virtual Task<> SwitchToLoggedInAsync(AuthenticationUser user) = 0;
    virtual Task<> SwitchToReloginOfflineAsync(AuthenticationUser user, QString message) = 0;
    virtual Task<> SwitchToFatalErrorAsync(std::optional<FatalErrorTexts> texts) = 0;
};

} // namespace Korvid
