#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/tasks/Task.h"

#include <QUrl>

#include <memory>

namespace Korvid {

class IDateTimeService;
class IHttpClient;
class ILoginScreens;
class ILoginStateSwitch;
class IOidcClientWrapper;

/// What both dialogues need besides their screens.
struct LoginDialogueContext {
    std::shared_ptr<IHttpClient> Http;
    QUrl AuthServerBaseUrl;
    QString ClientId;
    std::shared_ptr<IDateTimeService> Clock;
    std::shared_ptr<ILoginScreens> Screens;
    std::shared_ptr<IOidcClientWrapper> Client;
    std::shared_ptr<ILoginStateSwitch> Switch;
    /// Empties the jar that the sign-in's browser shares, and with it the provider's session; may be empty.
    std::function<void()> ClearCookies = {};
    /// Tells the user of a sign-in that succeeded with a catch, after the screens have gone; may be empty.
    std::function<void(QString)> ShowNotice = {};
};

/// The two interactive sign-ins. Each keeps the sign-in screens open, with the last error as a banner, until a
/// sign-in succeeds, the service cannot be reached or an error cannot be mended, and then switches the sign-in
/// manager itself; it also ends, quietly, when its token is cancelled. No error escapes. UI thread.
namespace LoginDialogues {

/// The first sign-in: provider, browser, environment; ends in LoginInProgress or NotLoggedInOffline.
Task<> PerformLoginAsync(LoginDialogueContext context, CancellationToken token);
/// A known user signs in again with the same provider; ends in LoggedIn, ReloginOffline or FatalError. `error` is
/// the banner to start with.
Task<> PerformReloginAsync(LoginDialogueContext context, QString error, AuthenticationUser user,
                           CancellationToken token);

} // namespace LoginDialogues
} // namespace Korvid
