#include "auth/login/LoginUtils.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationUrlUtils.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/Json.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/IHttpClient.h"

#include <QRegularExpression>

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

/// The sentence for a refusal's code. The codes that ask the user to act on the provider's page share one, as do
/// those that only an administrator can mend.
QString SentenceFor(const QString& code) {
    static const QHash<QString, QString> sentences{
        {u"access_denied"_s, u"SignInRefused_AccessDenied"_s},
        {u"server_error"_s, u"SignInRefused_ServerError"_s},
        {u"temporarily_unavailable"_s, u"SignInRefused_TemporarilyUnavailable"_s},
        {u"invalid_client"_s, u"SignInRefused_InvalidClient"_s},
        {u"unauthorized_client"_s, u"SignInRefused_InvalidClient"_s},
        {u"login_required"_s, u"SignInRefused_LoginRequired"_s},
        {u"interaction_required"_s, u"SignInRefused_LoginRequired"_s},
        {u"consent_required"_s, u"SignInRefused_LoginRequired"_s},
        {u"account_selection_required"_s, u"SignInRefused_LoginRequired"_s},
    };
    const auto sentence = sentences.constFind(code);
    return sentence != sentences.cend() ? Texts::General(*sentence) : Texts::General("SignInRefused_Other", code);
}

/// Both a person who pressed Cancel at the provider and a policy that refuses the account come back as
/// "access_denied"; only the provider's words tell them apart, and a refusal that says nothing is shown as one.
bool IsUsersOwnCancel(const LoginErrorFacts& facts) {
    if (facts.Kind != OidcError::Refused || facts.Error != u"access_denied")
        return false;
    static const QRegularExpression byTheUser(u"\\b(abort|cancel|declin)"_s, QRegularExpression::CaseInsensitiveOption);
    return byTheUser.match(facts.Description).hasMatch();
}

} // namespace

QString RefusalInWords(const QString& code, const QString& description) {
    const QString sentence = code.isEmpty() ? Texts::General("Unknown_Error") : SentenceFor(code);
    return description.isEmpty() ? sentence : sentence + u'\n' + description;
}

void HandleLoginErrorCases(const LoginErrorFacts& facts) {
    // The status is that of the back channel's last answer, which has no part in a refusal of the sign-in page: a
    // refresh that the service refused before would otherwise be taken for this refusal.
    const bool isFromBackChannel = facts.Kind != OidcError::Refused;
    const bool isBadRequest = isFromBackChannel && facts.LastStatus == BadRequest;
    const bool isUnavailable = isFromBackChannel && facts.LastStatus == ServiceUnavailable;
    // A refusal whose provider named no error is a refusal all the same.
    if (facts.Error.isEmpty() && facts.Kind == OidcError::None && !facts.IsUserCancel && !isBadRequest &&
        !isUnavailable)
        return;
    if (facts.IsUserCancel || IsUsersOwnCancel(facts))
        throw UserCancelException();
    if (isBadRequest || facts.Error == u"invalid_grant") {
        // The grant's own refusal needs no sentence beside the one that the screens give it.
        const bool isGrant = facts.Error == u"invalid_grant" || facts.Kind != OidcError::Protocol;
        throw TokenRefreshException(GetMessageForException(facts.Error, facts.LastResponseBody),
                                    isGrant ? facts.Description : RefusalInWords(facts.Error, facts.Description));
    }
    if (isUnavailable) {
        throw LoginIssueException(u"Service unavailable. Exception from the HttpClientHandlerExtension."_s,
                                  Texts::General("NoConnectionErrorMessage"), facts.LastTransportError);
    }
    if (facts.Kind == OidcError::InvalidLifetime)
        throw LoginIssueException(facts.Error, Texts::General("CorrectTimeOnDevice"), facts.LastTransportError);
    // The provider's refusals are its codes, which a technician cannot read; the client's own findings are sentences.
    const bool isProvidersCode = facts.Kind == OidcError::Protocol || facts.Kind == OidcError::Refused;
    throw LoginIssueException(GetMessageForException(facts.Error, facts.LastResponseBody),
                              isProvidersCode || facts.Error.isEmpty() ? RefusalInWords(facts.Error, facts.Description)
                                                                       : facts.Error);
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
