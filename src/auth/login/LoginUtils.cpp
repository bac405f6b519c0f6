#include "auth/login/LoginUtils.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationUrlUtils.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/Json.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/IHttpClient.h"

namespace Korvid::LoginUtils {
namespace {

constexpr int BadRequest = 400;
constexpr int ServiceUnavailable = 503;

QString ConnectivityMessage(const Exception& error) {
    try {
        if (error.InnerException())
            std::rethrow_exception(error.InnerException());
    } catch (const SslCertificateException& certificate) {
        return Texts::General("SslPolicyErrors", certificate.Certificate());
    } catch (const Exception& inner) {
        if (!inner.Message().isEmpty())
            return error.Message() + u'\n' + inner.Message();
    } catch (...) {
    }
    return error.Message();
}

} // namespace

void HandleLoginErrorCases(const LoginErrorFacts& facts) {
    const bool isBadRequest = facts.LastStatus == BadRequest;
    const bool isUnavailable = facts.LastStatus == ServiceUnavailable;
    // A refusal whose provider named no error is a refusal all the same.
    if (facts.Error.isEmpty() && facts.Kind == OidcError::None && !facts.IsUserCancel && !isBadRequest &&
        !isUnavailable)
        return;
    if (facts.IsUserCancel)
        throw UserCancelException();
    if (isBadRequest || facts.Error == u"invalid_grant")
        throw TokenRefreshException(GetMessageForException(facts.Error, facts.LastResponseBody));
    if (isUnavailable) {
        throw LoginIssueException(u"Service unavailable. Exception from the HttpClientHandlerExtension."_s,
                                  Texts::General("NoConnectionErrorMessage"), facts.LastTransportError);
    }
    if (facts.Kind == OidcError::InvalidLifetime)
        throw LoginIssueException(facts.Error, Texts::General("CorrectTimeOnDevice"), facts.LastTransportError);
    throw LoginIssueException(GetMessageForException(facts.Error, facts.LastResponseBody),
                              facts.Error.isEmpty() ? Texts::General("Unknown_Error") : facts.Error);
}

QString GetMessageForException(const QString& error, const QString& lastResponseBody) {
    return Format("Login/refresh failed. LastHttpResponseMessage from the HttpClientHandlerExtension: {}. Error of "
                  "the OidcClient: {}",
                  lastResponseBody, error);
}

Task<QList<LoginOption>> GetLoginOptionsAsync(std::shared_ptr<IHttpClient> http, QUrl authServerBaseUrl,
                                              QString clientId) {
    Log::LogInfo("Start GetLoginOptionsAsync");
    try {
        const QString json =
            co_await http->GetStringAsync(AuthenticationUrlUtils::GetLoginOptionsUri(authServerBaseUrl, clientId));
        QList<LoginOption> options = CreateLoginOptions(json);
        Log::LogInfo("Login options successfully retrieved.");
        co_return options;
    } catch (const OperationCanceledException& error) {
        if (!dynamic_cast<const HttpTimeoutException*>(&error))
            throw;
        throw ServerConnectivityException(ConnectivityMessage(error), std::current_exception());
    } catch (const Exception& error) {
        throw ServerConnectivityException(ConnectivityMessage(error), std::current_exception());
    }
}

QList<LoginOption> CreateLoginOptions(const QString& json) {
    const Value document = ParseJson(json);
    if (!document.IsList())
        throw JsonException(u"The login options are no JSON array."_s);
    QList<LoginOption> options;
    for (const Value& entry : document.AsList()) {
        if (!entry.IsMap())
            throw JsonException(u"A login option is no JSON object."_s);
        LoginOption option{.ProviderId = entry["providerId"].StringOr(),
                           .IsTest = entry["test"].BoolOr(false),
                           .DisplayName = entry["displayName"].StringOr(),
                           .Description = entry["description"].StringOr()};
        for (const auto& [name, value] : entry["parameters"].MapOrEmpty())
            option.Parameters.Append(name, value.IsString() ? value : Value(value.ToString()));
        if (option.IsTest)
            option.ProviderId += ProviderIdTestExtension;
        options.append(std::move(option));
    }
    return options;
}

LoginOption GetSelectedOption(const AuthenticationUser& user, const QList<LoginOption>& options) {
    const auto option = std::ranges::find(options, user.IdentityProviderId, &LoginOption::ProviderId);
    if (option == options.end()) {
        throw ArgumentException(
            Format("ProviderId {} could not be found in the current login options.", user.IdentityProviderId));
    }
    return *option;
}

AuthenticationUser VerifyNewUser(const AuthenticationUser& existingUser, AuthenticationUser newUser) {
    // The fallback id says only that the provider named nobody, so two such users may well be two people.
    const bool isKnown =
        !existingUser.UserId.isEmpty() && existingUser.UserId != UserAndEnvironmentUtils::MissingUserId;
    if (isKnown && newUser.UserId == existingUser.UserId)
        return newUser;
    throw WrongUserLoggedInException(Format("Expecting {} but was {}", existingUser.Username, newUser.Username),
                                     Texts::General("UserChangedOnRestoreRefresh", existingUser.Username));
}

} // namespace Korvid::LoginUtils
