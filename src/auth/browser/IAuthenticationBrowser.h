#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

/// How the identity provider hands its answer to the end address: as the redirect's query, or as a form that the
/// browser posts there.
enum class BrowserResponseMode { Redirect, FormPost };

struct BrowserOptions {
    QUrl StartUrl;
    /// The redirect address that ends the sign-in.
    QUrl EndUrl;
    bool IsHidden = false;
    /// Only a browser over the web-authentication broker tells the two apart.
    BrowserResponseMode ResponseMode = BrowserResponseMode::Redirect;
};

enum class BrowserResultType { Success, HttpError, UserCancel, Timeout, UnknownError };

struct BrowserResult {
    BrowserResultType ResultType = BrowserResultType::UnknownError;
    /// After a success, the complete redirect address. It holds a secret.
    QString Response;
    QString Error;
};

/// Shows the identity provider's sign-in page and receives its redirect. It belongs to the UI thread.
class IAuthenticationBrowser {
public:
    virtual ~IAuthenticationBrowser() = default;

    virtual Task<BrowserResult> InvokeAsync(BrowserOptions options, CancellationToken token) = 0;
};

} // namespace Korvid
