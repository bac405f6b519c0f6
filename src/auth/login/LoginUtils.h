#pragma once

#include "auth/oidc/OidcResults.h"
#include "auth/user/AuthenticationUser.h"
#include "auth/user/LoginOption.h"
#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

class IHttpClient;

/// What is known of a failed exchange with the identity provider.
struct LoginErrorFacts {
    QString Error = {};
    OidcError Kind = OidcError::None;
    /// The provider's "error_description", or empty.
    QString Description = {};
    bool IsUserCancel = false;
    std::optional<int> LastStatus = {};
    /// With tokens already hidden.
    QString LastResponseBody = {};
    std::exception_ptr LastTransportError = {};
};

/// The steps of an interactive sign-in that need no screen, and the classification of its failures. Pure functions,
/// apart from the one request; any thread.
namespace LoginUtils {

inline const QString ProviderIdTestExtension = u".test"_s;

/// Returns when there is nothing to report; otherwise throws UserCancelException, TokenRefreshException (a refused
/// grant) or LoginIssueException, whose user message says what the user can do.
void HandleLoginErrorCases(const LoginErrorFacts& facts);
/// A refusal of the provider as the user reads it: a sentence for its code, then the provider's own words.
QString RefusalInWords(const QString& code, const QString& description);
/// For the log; the body has no tokens in it.
QString GetMessageForException(const QString& error, const QString& lastResponseBody);

/// The identity providers that the authentication service offers. Any failure becomes ServerConnectivityException.
Task<QList<LoginOption>> GetLoginOptionsAsync(std::shared_ptr<IHttpClient> http, QUrl authServerBaseUrl,
                                              QString clientId);
/// Throws JsonException for anything but an array of options.
QList<LoginOption> CreateLoginOptions(const QString& json);
/// The option that `user` signed in with; throws ArgumentException when it is no longer offered.
LoginOption GetSelectedOption(const AuthenticationUser& user, const QList<LoginOption>& options);
/// `newUser` if it is `existingUser` again; throws WrongUserLoggedInException otherwise. Users without an id of
/// their own are never the same.
AuthenticationUser VerifyNewUser(const AuthenticationUser& existingUser, AuthenticationUser newUser);

} // namespace LoginUtils
} // namespace Korvid
