#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

#include <QFlags>
#include <QUrl>

namespace Korvid {

/// How the broker signs in; the flags combine.
enum class WebAuthenticationOption {
    None = 0,
    /// Without showing anything: a sign-in that needs the user fails.
    SilentMode = 1,
    /// The identity provider posts its answer to the end address as a form.
    UseHttpPost = 4,
    /// The network's own sign-in may answer for the user.
    UseCorporateNetwork = 8,
};
Q_DECLARE_FLAGS(WebAuthenticationOptions, WebAuthenticationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(WebAuthenticationOptions)

enum class WebAuthenticationStatus : int { Success, UserCancel, ErrorHttp };

struct WebAuthenticationResult {
    WebAuthenticationStatus ResponseStatus = WebAuthenticationStatus::UserCancel;
    /// After a success, the address that ended the sign-in; after a form post, with the posted fields as its query.
    /// It holds a secret.
    QString ResponseData;
    /// After ErrorHttp, the status of the answer that ended it.
    int ResponseErrorDetail = 0;
};

/// Runs a sign-in outside the application's own pages and hands back where it ended. Belongs to the UI thread.
class IWebAuthenticationBroker {
public:
    virtual ~IWebAuthenticationBroker() = default;

    /// The address at which the desktop hands a sign-in back to this application.
    virtual QUrl CallbackUri() const = 0;

    /// Ends at `CallbackUri()`.
    virtual Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri,
                                                            CancellationToken token) = 0;
    /// Ends at `endUri`. Fails for an end address that this machine cannot receive.
    virtual Task<WebAuthenticationResult> AuthenticateAsync(WebAuthenticationOptions options, QUrl startUri,
                                                            QUrl endUri, CancellationToken token) = 0;
};

} // namespace Korvid
