/*
 * Carries out the OpenID Connect exchanges for sign-in, refresh, user info and revocation. Each
 * public call first obtains the provider, which is discovered once and then shared through
 * provider_, and talks to it over the one back channel. A sign-in runs from the browser through
 * the checked redirect to the token endpoint, the identity token and the user info. Sign-in,
 * refresh and user info turn an OidcValidationException into a result that carries the error,
 * whereas revocation lets it escape. A cancellation by the caller passes through all of them as an
 * exception.
 */
#include "auth/oidc/OidcClient.h"

#include "auth/browser/IAuthenticationBrowser.h"
#include "auth/oidc/HttpClientHandlerExtension.h"
#include "auth/oidc/IdentityToken.h"
#include "auth/oidc/OidcCrypto.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/utilities/JwtUtils.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "platform/http/UriMasking.h"

namespace Korvid {
namespace {

/// Claims that describe the token rather than the user.
const QStringList ProtocolClaims{u"iss"_s,    u"aud"_s,       u"exp"_s, u"nbf"_s, u"iat"_s, u"nonce"_s, u"at_hash"_s,
                                 u"c_hash"_s, u"auth_time"_s, u"azp"_s, u"acr"_s, u"amr"_s, u"sid"_s,   u"jti"_s};

[[noreturn]] void Refuse(OidcError kind, const QString& message) {
    throw OidcValidationException(kind, message);
}

// A text is kept bare, without quotes, and any other value becomes its JSON: the boolean true
// turns into the text "true".
QString AsText(const Value& value) {
    return value.IsString() ? value.AsString() : QString::fromUtf8(ToJson(value));
}

// A list becomes one claim for each item, all of the same type: "role" with ["a", "b"] gives role
// a and role b. An empty list gives no claim at all.
void AppendClaims(Claims& claims, const ValueMap& source, const QStringList& skipped = {}) {
    for (const auto& [type, value] : source) {
        if (skipped.contains(type) || value.IsNullOrUndefined())
            continue;
        if (value.IsList()) {
            for (const Value& item : value.AsList())
                claims.append({type, AsText(item)});
        } else {
            claims.append({type, AsText(value)});
        }
    }
}

/// The parameters of a redirect; a "+" stands for a blank, as in a form.
ValueMap ParametersOf(const QString& encoded) {
    ValueMap parameters;
    for (const QString& pair : encoded.split(u'&', Qt::SkipEmptyParts)) {
        // The plus signs must be replaced before the percent decoding, or an encoded plus would
        // turn into a blank as well: "a%2Bb+c" has to become "a+b c".
        const auto decode = [](QString text) { return QUrl::fromPercentEncoding(text.replace(u'+', u' ').toUtf8()); };
        // Only the first "=" separates name and value, so "code=ab==" keeps the value "ab==".
        parameters.TryAdd(decode(pair.section(u'=', 0, 0)), decode(pair.section(u'=', 1)));
    }
    return parameters;
}

// Lets issuer and authority match whether or not either of them is written with a slash at the
// end.
QString WithoutTrailingSlash(QString address) {
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

// For the endpoints that a sign-in cannot do without. Those for user info and revocation are read
// without this check, because a provider may leave them out.
QUrl RequireEndpoint(const ValueMap& document, const QString& name) {
    const QUrl address(document[name].StringOr(), QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        Refuse(OidcError::InvalidResponse, Format("The discovery document names no valid \"{}\".", name));
    return address;
}

/// The error text of a refused request: the provider's own code, such as "invalid_grant", where it gives one.
OidcValidationException Refusal(const HttpResponse& response, const QByteArray& body, const QString& what) {
    const std::optional<Value> answer = TryParseJson(body);
    if (answer && answer->IsMap() && (*answer)["error"].IsString())
        return {OidcError::Protocol, Excerpt((*answer)["error"].AsString()),
                Excerpt((*answer)["error_description"].StringOr())};
    // The 503 that the back channel makes up for a missing answer has an empty body and ends here,
    // as "The token endpoint answered 503 Service Unavailable." for example.
    return {OidcError::InvalidResponse, Format("{} answered {} {}.", what, response.StatusCode, response.ReasonPhrase)};
}

} // namespace

// What discovery told about the provider, together with its keys. It is handed out as a pointer to
// const and replaced as a whole, so that a call which still works with an earlier one never sees
// it change.
struct OidcClient::Provider {
    QString Issuer;
    QUrl AuthorizationEndpoint;
    QUrl TokenEndpoint;
    // Empty when the provider names none, so it has to be tested before use.
    QUrl UserInfoEndpoint;
    QUrl KeySetUri;
    /// Where the provider ends a grant; empty when it offers no revocation.
    QUrl RevocationEndpoint;
    /// Whether every redirect of the provider names it in "iss".
    bool NamesIssuerInRedirect = false;
    // The one part that is read again when ProviderAsync is asked to reload.
    QList<JsonWebKey> Keys;
};

// What RequestTokenAsync hands on once it has found an access token. The refresh token and the
// identity token are empty where the endpoint sent none, and each caller decides whether it can go
// on without them.
struct OidcClient::TokenAnswer {
    QString AccessToken;
    QString RefreshToken;
    QString IdentityToken;
    DateTime Expiration;
};

OidcClient::OidcClient(OidcClientOptions options, std::shared_ptr<HttpClientHandlerExtension> backChannel)
    : options_(std::move(options)), backChannel_(std::move(backChannel)) {}

// Gives the known provider, or discovers it and reads its keys, or with `reloadKeys` reads only
// the keys again. provider_ is set after everything has succeeded, so a failure leaves the former
// state in place and the next call tries again.
Task<std::shared_ptr<const OidcClient::Provider>> OidcClient::ProviderAsync(bool reloadKeys, CancellationToken token) {
    // Keeps the client alive across the awaits, even if its owner lets go of it meanwhile. The
    // other coroutines here do the same.
    const auto self = shared_from_this();
    if (provider_ && !reloadKeys)
        co_return provider_;
    // A reload works on a copy, because other calls may hold the known provider across an await.
    auto provider = provider_ ? std::make_shared<Provider>(*provider_) : nullptr;
    if (!provider) {
        const QUrl address = UriUtils::GetUri(options_.Authority, u".well-known/openid-configuration"_s);
        const Value document = co_await GetJsonAsync(address, {}, token);
        if (!document.IsMap())
            Refuse(OidcError::InvalidResponse, u"The discovery document is no JSON object."_s);
        provider = std::make_shared<Provider>(Provider{
            .Issuer = document["issuer"].StringOr(),
            .AuthorizationEndpoint = RequireEndpoint(document.AsMap(), u"authorization_endpoint"_s),
            .TokenEndpoint = RequireEndpoint(document.AsMap(), u"token_endpoint"_s),
            .UserInfoEndpoint = QUrl(document["userinfo_endpoint"].StringOr()),
            .KeySetUri = RequireEndpoint(document.AsMap(), u"jwks_uri"_s),
            .RevocationEndpoint = QUrl(document["revocation_endpoint"].StringOr(), QUrl::StrictMode),
            .NamesIssuerInRedirect = document["authorization_response_iss_parameter_supported"].BoolOr(false),
        });
        // Whoever answers below the authority must speak for it, or its tokens would be taken for the authority's.
        if (WithoutTrailingSlash(provider->Issuer) != WithoutTrailingSlash(options_.Authority.toString()))
            Refuse(OidcError::InvalidIssuer, u"The discovery document names another issuer."_s);
    }
    provider->Keys = IdentityToken::ReadKeySet(co_await GetJsonAsync(provider->KeySetUri, {}, token));
    provider_ = provider;
    co_return provider;
}

// Discovery and key set are asked for without a bearer, the user info with the access token. Any
// valid JSON is handed back, also a list or a number, so the caller must check for the shape it
// needs.
Task<Value> OidcClient::GetJsonAsync(QUrl address, QString bearer, CancellationToken token) {
    const auto self = shared_from_this();
    HttpRequest request{.Uri = address, .Headers = {{u"Accept"_s, u"application/json"_s}}};
    if (!bearer.isEmpty())
        request.Headers.SetBearerToken(bearer);
    const HttpResponse response = co_await backChannel_->SendAsync(request, token);
    const QByteArray body = co_await response.Content->ReadAllAsync(token);
    // The address is masked because the message of a refusal goes into the log and into the
    // result.
    if (!response.IsSuccessStatusCode())
        throw Refusal(response, body, MaskSecrets(address));
    const std::optional<Value> document = TryParseJson(body);
    if (!document)
        Refuse(OidcError::InvalidResponse, Format("{} gave no JSON.", MaskSecrets(address)));
    co_return *document;
}

// The encoding keeps the colon between the halves unambiguous: the id "a:b" with the secret "c" is
// joined as "a%3Ab:c" before it is turned into Base64.
QString OidcClient::ClientAuthorization() const {
    // Both halves are form-encoded before they are joined.
    const QByteArray credentials =
        QUrl::toPercentEncoding(options_.ClientId) + ':' + QUrl::toPercentEncoding(options_.ClientSecret);
    return u"Basic "_s + QString::fromLatin1(credentials.toBase64());
}

// Serves both grants, and the form tells which one is asked for. The client proves itself in the
// header, not in the form. Only a refresh passes a `keep`.
Task<OidcClient::TokenAnswer> OidcClient::RequestTokenAsync(QList<std::pair<QString, QString>> form,
                                                            RefreshTokenKeeper keep, CancellationToken token) {
    const auto self = shared_from_this();
    const auto provider = co_await ProviderAsync(false, token);
    HttpRequest request{.Method = "POST",
                        .Uri = provider->TokenEndpoint,
                        .Headers = {{u"Accept"_s, u"application/json"_s}, {u"Authorization"_s, ClientAuthorization()}},
                        .Content = HttpContent::FromForm(form)};
    const HttpResponse response = co_await backChannel_->SendAsync(request, token);
    const QByteArray body = co_await response.Content->ReadAllAsync(token);
    if (!response.IsSuccessStatusCode())
        throw Refusal(response, body, u"The token endpoint"_s);
    const std::optional<Value> answer = TryParseJson(body);
    // The service may have ended the presented refresh token with this answer, whatever else the answer holds.
    if (const QString issued = answer && answer->IsMap() ? (*answer)["refresh_token"].StringOr() : QString();
        keep && !issued.isEmpty()) {
        // The form holds a presented token only in a refresh. If "A" was presented and "A" comes
        // back, there is nothing to keep; if "B" comes back, it is kept at once, so that a refusal
        // by one of the later checks cannot lose the only token that may still be valid.
        const auto presented = std::ranges::find(form, u"refresh_token"_s, &std::pair<QString, QString>::first);
        if (presented == form.end() || presented->second != issued)
            co_await keep(issued);
    }
    if (!answer || !answer->IsMap() || (*answer)["access_token"].StringOr().isEmpty())
        Refuse(OidcError::InvalidResponse, u"The token endpoint gave no access token."_s);

    TokenAnswer tokens{.AccessToken = (*answer)["access_token"].AsString(),
                       .RefreshToken = (*answer)["refresh_token"].StringOr(),
                       .IdentityToken = (*answer)["id_token"].StringOr(),
                       .Expiration = options_.Clock->Now()};
    // Expiration starts as the present, so a token whose end is told neither by the answer nor by
    // the token itself counts as expired from the beginning.
    try {
        // The answer's own lifetime goes first and counts from the moment the answer was read:
        // 3600 at 12:00 gives 13:00. Only without it is the access token opened for its "exp".
        if ((*answer)["expires_in"].IsNumber()) {
            tokens.Expiration += TimeSpan::FromSeconds((*answer)["expires_in"].AsDouble());
        } else if (const auto payload = JwtUtils::GetPayloadFromToken(tokens.AccessToken);
                   payload && (*payload)["exp"].IsNumber()) {
            // "exp" is an instant counted from 1970, not a duration. The change of offset leaves
            // the instant alone and gives it the same offset as the clock's times.
            tokens.Expiration =
                (DateTime::FromUnixMilliseconds(0) + TimeSpan::FromSeconds((*payload)["exp"].AsDouble()))
                    .ToOffset(tokens.Expiration.Offset());
        }
    } catch (const Exception&) {
        Refuse(OidcError::InvalidResponse, u"The token endpoint gave an expiry that no date can hold."_s);
    }
    co_return tokens;
}

// Reloads the keys at most once for each token. If the named key is still unknown afterwards,
// Validate refuses the token. A token that names no key is judged by the keys at hand.
Task<ValueMap> OidcClient::ValidateIdentityTokenAsync(QString identityToken, std::optional<QString> nonce,
                                                      QString accessToken, CancellationToken token) {
    const auto self = shared_from_this();
    auto provider = co_await ProviderAsync(false, token);
    const std::optional<QString> keyId = IdentityToken::KeyIdOf(identityToken);
    // The provider may have turned to a new key since its keys were read.
    if (keyId && std::ranges::find(provider->Keys, *keyId, &JsonWebKey::Id) == provider->Keys.end())
        provider = co_await ProviderAsync(true, token);
    co_return IdentityToken::Validate(identityToken, provider->Keys,
                                      {.Issuer = provider->Issuer,
                                       .ClientId = options_.ClientId,
                                       .Nonce = std::move(nonce),
                                       .AccessToken = accessToken,
                                       .Now = options_.Clock->Now()});
}

// Joins the claims of the token with those of the user info, and the token has precedence. If the
// token names an "email", that of the user info is left out, while a "phone" that only the user
// info has is added.
Task<Claims> OidcClient::UserClaimsAsync(ValueMap identityClaims, QString accessToken, CancellationToken token) {
    const auto self = shared_from_this();
    Claims claims;
    AppendClaims(claims, identityClaims, ProtocolClaims);
    const auto provider = co_await ProviderAsync(false, token);
    if (provider->UserInfoEndpoint.isEmpty())
        co_return claims;
    const Value info = co_await GetJsonAsync(provider->UserInfoEndpoint, accessToken, token);
    // The user info comes as plain JSON without a signature, so the subject of the validated token
    // decides whether it may be used.
    if (info["sub"].StringOr() != identityClaims["sub"].StringOr())
        Refuse(OidcError::InvalidResponse, u"The user info belongs to another user."_s);
    QStringList known;
    for (const Claim& claim : claims)
        known.append(claim.Type);
    // Skips by type, not by value: once the token has given one "role", no role of the user info
    // is added.
    AppendClaims(claims, info.MapOrEmpty(), known);
    co_return claims;
}

// Runs the authorization code flow with PKCE. A user who gives up yields a result with
// IsUserCancel and no error text, and a refusal yields one with error and kind.
Task<LoginResultInternal> OidcClient::LoginAsync(LoginRequest request, CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    try {
        const auto provider = co_await ProviderAsync(false, token);
        // Three fresh random values, each of which ties one answer to this sign-in: the state the
        // redirect, the nonce the identity token, and the verifier the code. Only the verifier's
        // challenge goes through the browser; the verifier itself follows in the token request, so
        // a code that was caught on the way is of no use without it.
        const QString state = OidcCrypto::RandomUrlToken();
        const QString nonce = OidcCrypto::RandomUrlToken();
        const QString verifier = OidcCrypto::RandomUrlToken();
        UriUtils::QueryParameters query{{u"response_type"_s, u"code"_s},
                                        {u"client_id"_s, options_.ClientId},
                                        {u"redirect_uri"_s, options_.RedirectUri},
                                        {u"scope"_s, options_.Scope},
                                        {u"state"_s, state},
                                        {u"nonce"_s, nonce},
                                        {u"code_challenge"_s, OidcCrypto::CodeChallenge(verifier)},
                                        {u"code_challenge_method"_s, u"S256"_s}};
        // Appended, not replaced: a name already used above would stand in the address twice.
        for (const auto& [name, value] : request.FrontChannelExtraParameters)
            query.append({name, value.ToString()});
        const QUrl start = UriUtils::GetUriWithQueryParams(provider->AuthorizationEndpoint, {}, query);

        const BrowserResult browser =
            co_await options_.Browser->InvokeAsync({.StartUrl = start, .EndUrl = QUrl(options_.RedirectUri)}, token);
        // Comes before the browser's result is read, so that a cancellation by the caller is never
        // reported as one by the user.
        token.ThrowIfCancellationRequested();
        if (browser.ResultType == BrowserResultType::UserCancel)
            co_return LoginResultInternal{.IsUserCancel = true, .AccessTokenExpiration = options_.Clock->Now()};
        if (browser.ResultType != BrowserResultType::Success)
            Refuse(OidcError::InvalidResponse, browser.Error.isEmpty() ? u"The browser gave up."_s : browser.Error);

        const QUrl redirect(browser.Response);
        if (!UriUtils::IsSameEndpoint(redirect, QUrl(options_.RedirectUri)))
            Refuse(OidcError::InvalidResponse, u"The sign-in ended at another address."_s);
        // Taken still encoded, because ParametersOf splits at "&" and "=" before it decodes. A
        // value with an encoded "&" would otherwise be cut in two.
        const ValueMap answer = ParametersOf(redirect.query(QUrl::FullyEncoded));
        // Checked before anything else that the redirect says, so that a foreign answer cannot even report an error.
        if (answer["state"].StringOr() != state)
            Refuse(OidcError::InvalidState, u"The sign-in answers another request (state)."_s);
        // A provider that names itself in the redirect must be the one that was asked; one that promised to name
        // itself always does, so a redirect without it may come from another provider (a mix-up).
        if (answer.Contains(u"iss") && answer["iss"].StringOr() != provider->Issuer)
            Refuse(OidcError::InvalidIssuer, u"The sign-in was answered by another issuer."_s);
        if (!answer.Contains(u"iss") && provider->NamesIssuerInRedirect)
            Refuse(OidcError::InvalidIssuer, u"The sign-in's answer does not name its issuer, as the provider "
                                             u"promised."_s);
        // The kind Refused marks a refusal that came with the redirect, whereas an error code from
        // the token endpoint arrives as Protocol.
        if (answer["error"].IsString()) {
            throw OidcValidationException(OidcError::Refused, Excerpt(answer["error"].AsString()),
                                          Excerpt(answer["error_description"].StringOr()));
        }
        const QString code = answer["code"].StringOr();
        if (code.isEmpty())
            Refuse(OidcError::InvalidResponse, u"The sign-in gave no authorization code."_s);

        // Sends the same redirect address as the first request, which the standard asks for. No
        // `keep` is passed, since a new grant replaces no stored token that this call knows of;
        // the refresh token travels in the result.
        const TokenAnswer tokens = co_await RequestTokenAsync({{u"grant_type"_s, u"authorization_code"_s},
                                                               {u"code"_s, code},
                                                               {u"redirect_uri"_s, options_.RedirectUri},
                                                               {u"code_verifier"_s, verifier}},
                                                              {}, token);
        if (tokens.IdentityToken.isEmpty())
            Refuse(OidcError::InvalidResponse, u"The token endpoint gave no identity token."_s);
        // Must come before the user info is fetched, because UserClaimsAsync relies on the subject
        // of a validated token.
        const ValueMap identity =
            co_await ValidateIdentityTokenAsync(tokens.IdentityToken, nonce, tokens.AccessToken, token);
        co_return LoginResultInternal{.RefreshToken = tokens.RefreshToken,
                                      .UserClaims = co_await UserClaimsAsync(identity, tokens.AccessToken, token),
                                      .AccessToken = tokens.AccessToken,
                                      .AccessTokenExpiration = tokens.Expiration};
    } catch (const OidcValidationException& error) {
        Log::LogWarn("The sign-in was refused: {}{}", error.Message(),
                     error.Description().isEmpty() ? QString() : u" ("_s + error.Description() + u')');
        // Only refusals become a result. Other exceptions, a cancellation among them, go on to the
        // caller.
        co_return LoginResultInternal{
            .Error = error.Message(), .ErrorKind = error.Kind(), .ErrorDescription = error.Description()};
    }
}

// Trades the refresh token for new tokens without the browser. The user info is not asked for, so
// the result tells who the user is by the subject alone.
Task<RefreshResultInternal> OidcClient::RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep,
                                                          CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    try {
        const TokenAnswer tokens = co_await RequestTokenAsync(
            {{u"grant_type"_s, u"refresh_token"_s}, {u"refresh_token"_s, refreshToken}}, keep, token);
        QString subject;
        // A refresh may come without an identity token, and the subject then stays empty. One that
        // does come is checked in full, except for the nonce, as a refresh sends none.
        if (!tokens.IdentityToken.isEmpty()) {
            const ValueMap identity =
                co_await ValidateIdentityTokenAsync(tokens.IdentityToken, std::nullopt, tokens.AccessToken, token);
            subject = identity["sub"].StringOr();
        }
        // An empty RefreshToken means that the provider issued no new one with this answer.
        co_return RefreshResultInternal{.AccessToken = tokens.AccessToken,
                                        .AccessTokenExpiration = tokens.Expiration,
                                        .RefreshToken = tokens.RefreshToken,
                                        .Subject = subject};
    } catch (const OidcValidationException& error) {
        Log::LogWarn("The refresh was refused: {}{}", error.Message(),
                     error.Description().isEmpty() ? QString() : u" ("_s + error.Description() + u')');
        co_return RefreshResultInternal{
            .Error = error.Message(), .ErrorKind = error.Kind(), .ErrorDescription = error.Description()};
    }
}

// Fails with an exception, unlike the other public calls, because there is no result that could
// carry the error.
Task<> OidcClient::RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    const auto provider = co_await ProviderAsync(false, token);
    // An endpoint that discovery did not name is an empty address and thus invalid, so the call
    // ends quietly without a request.
    if (!provider->RevocationEndpoint.isValid() || provider->RevocationEndpoint.isRelative())
        co_return;
    const HttpResponse response = co_await backChannel_->SendAsync(
        {.Method = "POST",
         .Uri = provider->RevocationEndpoint,
         .Headers = {{u"Authorization"_s, ClientAuthorization()}},
         .Content = HttpContent::FromForm({{u"token"_s, refreshToken}, {u"token_type_hint"_s, u"refresh_token"_s}})},
        token);
    const QByteArray body = co_await response.Content->ReadAllAsync(token);
    if (!response.IsSuccessStatusCode())
        throw Refusal(response, body, u"The revocation endpoint"_s);
}

// Unlike UserClaimsAsync, this takes a missing endpoint for an error, compares no subject and
// leaves out no type of claim. The back channel's 503 also ends up as an error in the result.
Task<UserInfoResult> OidcClient::GetUserInfoAsync(QString accessToken, CancellationToken token) {
    thread_.Check();
    const auto self = shared_from_this();
    try {
        const auto provider = co_await ProviderAsync(false, token);
        if (provider->UserInfoEndpoint.isEmpty())
            Refuse(OidcError::InvalidResponse, u"The provider has no user-info endpoint."_s);
        const Value info = co_await GetJsonAsync(provider->UserInfoEndpoint, accessToken, token);
        UserInfoResult result;
        AppendClaims(result.UserClaims, info.MapOrEmpty());
        co_return result;
    } catch (const OidcValidationException& error) {
        co_return UserInfoResult{.IsError = true, .Error = error.Message()};
    }
}

} // namespace Korvid
