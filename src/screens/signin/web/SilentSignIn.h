#pragma once

#include "screens/signin/web/IWebAuthenticationBroker.h"

namespace Korvid {

class IHttpClient;

/// A sign-in that shows nothing: it follows the identity provider's answers with the application's cookies, as a
/// browser would, and succeeds only where the provider answers without asking the user, by a redirect to the end
/// address or by a form that posts itself there. Any thread.
class SilentSignIn final {
public:
    explicit SilentSignIn(std::shared_ptr<IHttpClient> http) : http_(std::move(http)) {}

    /// An answer that would ask the user is a UserCancel, as nobody is there to answer it; an error status is an
    /// ErrorHttp with that status.
    Task<WebAuthenticationResult> RunAsync(QUrl startUri, QUrl endUri, CancellationToken token) const;

private:
    const std::shared_ptr<IHttpClient> http_;
};

} // namespace Korvid
