/*
 * Checks the helpers that turn the outcome of a sign-in exchange into an exception, compare the
 * user of a new sign-in with the known one, and read the login options. The error cases are tables
 * of plain facts, such as error code, kind, description and last HTTP status, so the precedence
 * between them can be tested without a server. The last test fetches the options over HTTP from a
 * backend, from a stub and from a server with an untrusted certificate.
 */
#include "auth/login/LoginUtils.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/Json.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/devhub/TestBackend.h"
#include "support/http/StubHttpServer.h"
#include "support/http/TestAuthority.h"

namespace Korvid {
namespace {

using namespace LoginUtils;

/// The message and the user message of what `facts` fail with.
template <class Failure>
std::pair<QString, QString> FailureOf(const LoginErrorFacts& facts) {
    try {
        HandleLoginErrorCases(facts);
    } catch (const Failure& failure) {
        // The check depends on the template parameter, so the branch that calls UserMessage is not
        // compiled for exceptions without that method. Their second value stays empty.
        if constexpr (requires { failure.UserMessage(); })
            return {failure.Message(), failure.UserMessage()};
        else
            return {failure.Message(), {}};
    }
    return {u"<nothing>"_s, {}};
}

TEST(LoginUtils, TellsTheKindOfAFailedExchange) {
    const auto transport = std::make_exception_ptr(HttpRequestException(u"Connection refused"_s));
    EXPECT_NO_THROW(HandleLoginErrorCases({}));
    // A last status of 200 without an error is no failure, so success needs no flag of its own.
    EXPECT_NO_THROW(HandleLoginErrorCases({.LastStatus = 200}));
    // The user's cancel outranks both the error text and the status, which would otherwise make
    // this a failed refresh.
    EXPECT_THROW(HandleLoginErrorCases({.Error = "ignored", .IsUserCancel = true, .LastStatus = 400}),
                 UserCancelException);

    // The message joins the body of the last response with the client's error, so the log shows
    // what the server said beside what the client made of it.
    const QString bodyAndError = "Login/refresh failed. LastHttpResponseMessage from the HttpClientHandlerExtension: "
                                 "{\"error\":1}. Error of the "
                                 "OidcClient: invalid_grant";
    EXPECT_EQ(FailureOf<TokenRefreshException>({.Error = "invalid_grant", .LastResponseBody = R"({"error":1})"}).first,
              bodyAndError);
    // A status of 400 is enough for a failed refresh, even when the client gave no error text.
    EXPECT_TRUE(FailureOf<TokenRefreshException>({.LastStatus = 400}).first.startsWith("Login/refresh failed."));

    // Status 503 together with a transport error is reported as an unavailable service, and the
    // error "x" does not appear in either message.
    const auto unavailable =
        FailureOf<LoginIssueException>({.Error = "x", .LastStatus = 503, .LastTransportError = transport});
    EXPECT_EQ(unavailable.first, "Service unavailable. Exception from the HttpClientHandlerExtension.");
    EXPECT_EQ(unavailable.second, "We're sorry, but the server seems to be having an issue. Please try again later.\r\n"
                                  "If the problem persists, please contact our support.");

    // A token outside its lifetime is answered with the advice to correct the device's clock,
    // while the log message keeps the client's own error.
    EXPECT_EQ(FailureOf<LoginIssueException>({.Error = "expired", .Kind = OidcError::InvalidLifetime}),
              std::pair(u"expired"_s, Texts::General("CorrectTimeOnDevice")));
}

TEST(LoginUtils, SaysEachRefusalOfTheProviderInWords) {
    const QString denied = Texts::General("SignInRefused_AccessDenied");
    // Each row gives the facts and the text that the user should read. Where the provider sent a
    // description, it follows the translated sentence after a line break; without one the sentence
    // stands alone. An unknown code is named inside the general sentence.
    const struct {
        LoginErrorFacts Facts;
        QString UserMessage;
    } cases[] = {
        {{.Error = "access_denied", .Kind = OidcError::Refused, .Description = "Not assigned to this app"},
         denied + "\nNot assigned to this app"},
        // A refusal that gives no reason is still one, and never taken for the user's own Cancel.
        {{.Error = "access_denied", .Kind = OidcError::Refused}, denied},
        {{.Error = "server_error", .Kind = OidcError::Refused, .Description = "boom"},
         Texts::General("SignInRefused_ServerError") + "\nboom"},
        {{.Error = "login_required", .Kind = OidcError::Refused}, Texts::General("SignInRefused_LoginRequired")},
        {{.Error = "invalid_client",
          .Kind = OidcError::Protocol,
          .Description = "client authentication failed",
          .LastStatus = 401},
         Texts::General("SignInRefused_InvalidClient") + "\nclient authentication failed"},
        {{.Error = "unheard_of", .Kind = OidcError::Refused}, Texts::General("SignInRefused_Other", "unheard_of")},
        // The status of an earlier exchange of the back channel, such as a refused refresh, has no part in it.
        {{.Error = "server_error", .Kind = OidcError::Refused, .LastStatus = 400},
         Texts::General("SignInRefused_ServerError")},
        {{.Error = "temporarily_unavailable", .Kind = OidcError::Refused, .LastStatus = 503},
         Texts::General("SignInRefused_TemporarilyUnavailable")},
        // What the client found out itself is said as it stands.
        {{.Error = "The sign-in answers another request (state).", .Kind = OidcError::InvalidState},
         "The sign-in answers another request (state)."},
    };
    // The error code is printed on failure, since the rows have no name of their own. Two rows
    // share "access_denied" and two "server_error"; the texts compared tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf<LoginIssueException>(c.Facts).second, c.UserMessage) << c.Facts.Error.toStdString();

    // The user's own Cancel at the provider's page ends the attempt as the close button does.
    EXPECT_THROW(
        HandleLoginErrorCases(
            {.Error = "access_denied", .Kind = OidcError::Refused, .Description = "End-User aborted interaction"}),
        UserCancelException);
    // The code and kind are the same as in the refusals above. Only the description tells a cancel
    // from a refusal, and two different wordings of it are recognised.
    EXPECT_THROW(
        HandleLoginErrorCases(
            {.Error = "access_denied", .Kind = OidcError::Refused, .Description = "The user cancelled the sign-in"}),
        UserCancelException);

    // The grant's refusal keeps its own text on the screens, with the provider's words; another code at status 400
    // gets its sentence too.
    const auto explanation = [](const LoginErrorFacts& facts) {
        try {
            HandleLoginErrorCases(facts);
        } catch (const TokenRefreshException& error) {
            // TokenRefreshException carries its text for the screens in Explanation, which
            // FailureOf does not read, hence this helper.
            return error.Explanation();
        }
        return u"<nothing>"_s;
    };
    // The provider's description is taken as it stands, without a sentence in front of it.
    EXPECT_EQ(explanation({.Error = "invalid_grant", .Kind = OidcError::Protocol, .Description = "code expired"}),
              "code expired");
    // Without a description the explanation falls back to the general sentence with the code in
    // it.
    EXPECT_EQ(explanation({.Error = "invalid_scope", .Kind = OidcError::Protocol, .LastStatus = 400}),
              Texts::General("SignInRefused_Other", "invalid_scope"));
}

AuthenticationUser UserWithId(const QString& id, const QString& name) {
    return {.UserId = id, .Username = name};
}

TEST(LoginUtils, ANewSignInMustBringTheSameUser) {
    const AuthenticationUser maya = UserWithId("u-1", "maya@example.com");
    // The id decides, not the name: u-1 may have been renamed. The user handed back is the new
    // one, so the changed name takes effect.
    EXPECT_EQ(VerifyNewUser(maya, UserWithId("u-1", "maya.renamed@example.com")).Username, "maya.renamed@example.com");

    try {
        VerifyNewUser(maya, UserWithId("u-2", "jonas@example.com"));
        ADD_FAILURE() << "Another user was taken.";
    } catch (const WrongUserLoggedInException& error) {
        // The message for the log names both users, while the text for the user names only the
        // expected one.
        EXPECT_EQ(error.Message(), "Expecting maya@example.com but was jonas@example.com");
        EXPECT_EQ(error.UserMessage(), "You can not log in with a different user at this point of time. Please log in "
                                       "with maya@example.com.");
    }
}

TEST(LoginUtils, TwoUsersWithoutAnIdAreNeverTheSame) {
    // "no user id" is a marker for a missing id. Comparing the ids as strings would find them
    // equal and let Jonas in as Maya, so the marker and the empty id are both refused.
    const AuthenticationUser first = UserWithId("no user id", "maya@example.com");
    EXPECT_THROW(VerifyNewUser(first, UserWithId("no user id", "jonas@example.com")), WrongUserLoggedInException);
    EXPECT_THROW(VerifyNewUser(UserWithId("", "a"), UserWithId("", "b")), WrongUserLoggedInException);
}

TEST(LoginUtils, ReadsTheLoginOptions) {
    // The second entry has neither description nor parameters and is read all the same, so both
    // may be absent.
    const QList<LoginOption> options = CreateLoginOptions(R"([
        {"providerId": "azureAd", "test": false, "displayName": "Work", "description": "d", "parameters": {"p": "1"}},
        {"providerId": "sf", "test": true, "displayName": "Test"}])");
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0], (LoginOption{"azureAd", false, "Work", "d", {{"p", "1"}}}));
    // A test provider gets the suffix ".test", so "sf" with test set to true becomes "sf.test" and
    // stays distinct from a regular "sf". The stored user keeps the id with its suffix.
    EXPECT_EQ(options[1].ProviderId, "sf.test");

    // A user who signed in with a test provider finds it again.
    EXPECT_EQ(GetSelectedOption({.IdentityProviderId = "sf.test"}, options), options[1]);
    EXPECT_THROWS(GetSelectedOption({.IdentityProviderId = "gone"}, options), ArgumentException,
                  "ProviderId gone could not be found in the current login options.");
    // "null" is valid JSON but not a list. It is refused instead of being read as an empty list,
    // which would look like a service that offers no sign-in.
    EXPECT_THROW(CreateLoginOptions("null"), JsonException);
}

TEST(LoginUtils, AsksTheServiceForTheOptionsWithTheClientIdEscaped) {
    TestBackend backend;
    const auto http = std::make_shared<HttpClientProvider>()->GetHttpClient();
    const QString clientId = OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}")).ClientId;
    // A precondition of the test: without + and / in the client id, the request would succeed even
    // if nothing were escaped.
    ASSERT_TRUE(clientId.contains(u'+') && clientId.contains(u'/'));

    const QList<LoginOption> options =
        Await(GetLoginOptionsAsync(http, QUrl(backend.Url() + "/ignored/path"), clientId));
    ASSERT_EQ(options.size(), 1);
    EXPECT_EQ(options[0].ProviderId, "azureAd");
    // A client id that the service does not know ends in the same exception type as a lost
    // connection, so callers have one type to handle.
    EXPECT_THROW(Await(GetLoginOptionsAsync(http, QUrl(backend.Url()), "unknown")), ServerConnectivityException);

    StubHttpServer server;
    // The status is 200 but the content unusable. The JSON error is wrapped, and its cause can
    // still be recognised by the word in the message.
    server.On("/auth/provider", StubHttpServer::Answer(200, "null"));
    EXPECT_THROWS(Await(GetLoginOptionsAsync(http, server.Url(), clientId)), ServerConnectivityException, "JSON");
    // From here on the port is closed, which covers the refused connection after the unusable
    // answer.
    server.close();
    EXPECT_THROW(Await(GetLoginOptionsAsync(http, server.Url(), clientId)), ServerConnectivityException);

    // An intercepting proxy's root is named, so that the user can tell it to whoever set it up.
    StubHttpServer intercepted(TestAuthority().Issue());
    // The answer would be a valid empty list, so a failure can only come from the certificate.
    intercepted.On("/auth/provider", StubHttpServer::Answer(200, "[]"));
    EXPECT_THROWS(Await(GetLoginOptionsAsync(http, intercepted.Url(), clientId)), ServerConnectivityException,
                  Texts::General("SslPolicyErrors", u"Test Root"_s));
    // The TLS handshake fails before a request is sent, so the client id never reaches the
    // intercepting server.
    EXPECT_TRUE(intercepted.Requests.isEmpty());
}

} // namespace
} // namespace Korvid
