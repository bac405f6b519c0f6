/*
 * Serves the OpenID Connect code flow: Handle picks an endpoint by path, Authorize settles on a
 * user and files a code in codes_, and Token trades that code for tokens made by tokens_. The
 * access token then opens UserInfo, Token2Cookie and Token2Code, whose own kind of code is meant
 * for Redirect. Endpoints refuse by throwing OAuthError, which Handle turns into a JSON answer.
 * The public methods lock mutex_ and the private ones expect it to be held; as the mutex is not
 * recursive, no private method may call a public one.
 */
#include "devhub/auth/AuthService.h"

#include "devhub/Paths.h"
#include "devhub/auth/Jwt.h"
#include "devhub/auth/LoginPage.h"

namespace DevHub {
namespace {

using enum TokenIssuer::Kind;

constexpr char SessionCookie[] = "devhub_session";
// Counted on the clock of the settings, so a replaced Now also ages the codes.
constexpr int CodeLifetimeSeconds = 300;

/// Why a request is refused, in OAuth's terms; thrown while it is handled.
struct OAuthError {
    // The HTTP status: 401 where the client or the token is not accepted, 400 for the other
    // refusals.
    int Status;
    QString Error;
    QString Description;
};

// Gives the error code to send back, or an empty string if the request is in order. Authorize
// calls it only once the redirect address is accepted, since the error travels to that address.
// Scopes are compared as whole words: "api openid" passes, "openid2" does not. A challenge without
// a method is refused too.
QString AuthorizationError(const Parameters& query) {
    if (query["response_type"] != "code")
        return "unsupported_response_type";
    if (!query["scope"].split(u' ').contains("openid"))
        return "invalid_scope";
    if (query["code_challenge"].isEmpty() || query["code_challenge_method"] != "S256")
        return "invalid_request";
    return {};
}

} // namespace

// Members are built in the order the class declares them, so url_ and settings_ exist by the time
// tokens_ receives them. Keep tokens_ below both in the header.
AuthService::AuthService(QString url, AuthSettings settings)
    : url_(std::move(url)), settings_(std::move(settings)), tokens_(url_, settings_) {}

std::optional<Response> AuthService::Handle(const Request& request) {
    static const QMap<QString, Response (AuthService::*)(const Request&)> endpoints{
        {"/", &AuthService::Welcome},
        {Paths::Providers, &AuthService::Providers},
        {Paths::Discovery, &AuthService::Discovery},
        {Paths::Keys, &AuthService::Keys},
        {Paths::Authorize, &AuthService::Authorize},
        {Paths::Token, &AuthService::Token},
        {Paths::UserInfo, &AuthService::UserInfo},
        {Paths::Token2Cookie, &AuthService::Token2Cookie},
        {Paths::Token2Code, &AuthService::Token2Code},
        {Paths::Redirect, &AuthService::Redirect},
    };
    // Paths must match exactly. For an unknown one value() gives a null member pointer, and the
    // empty result leaves the request to the caller.
    const auto endpoint = endpoints.value(request.Path);
    if (!endpoint)
        return std::nullopt;
    try {
        // Held for the whole endpoint, so requests run one at a time and two of them cannot both
        // redeem the same code.
        const std::scoped_lock lock(mutex_);
        return (this->*endpoint)(request).WithHeader("Cache-Control", "no-store");
    } catch (const OAuthError& error) {
        return Response::Json(QJsonObject{{"error", error.Error}, {"error_description", error.Description}},
                              error.Status);
    }
}

Response AuthService::Welcome(const Request&) {
    return MessagePage(200, "The local backend is running", "Start Tambrel to sign in.");
}

Response AuthService::Providers(const Request& request) {
    if (request.Query["client_id"] != settings_.ClientId)
        throw OAuthError{400, "invalid_client", "The client id is unknown."};
    return Response::Json(settings_.Providers);
}

Response AuthService::Discovery(const Request&) {
    return Response::Json(QJsonObject{
        {"issuer", url_},
        {"authorization_endpoint", url_ + Paths::Authorize},
        {"token_endpoint", url_ + Paths::Token},
        {"userinfo_endpoint", url_ + Paths::UserInfo},
        {"jwks_uri", url_ + Paths::Keys},
        {"response_types_supported", QJsonArray{"code"}},
        {"response_modes_supported", QJsonArray{"query", "form_post"}},
        {"grant_types_supported", QJsonArray{"authorization_code", "refresh_token"}},
        {"subject_types_supported", QJsonArray{"public"}},
        {"id_token_signing_alg_values_supported", QJsonArray{"RS256"}},
        {"code_challenge_methods_supported", QJsonArray{"S256"}},
        {"token_endpoint_auth_methods_supported", QJsonArray{"client_secret_basic", "client_secret_post"}},
        {"scopes_supported", QJsonArray{"openid", "refresh_token", "api", "custom_permissions", "web"}},
    });
}

Response AuthService::Keys(const Request&) {
    return Response::Json(QJsonObject{{"keys", QJsonArray{Jwt::PublicKey()}}});
}

Response AuthService::Authorize(const Request& request) {
    const Parameters& query = request.Query;
    // This check comes first and answers with a page: until the redirect address is accepted,
    // nothing may be sent to it, not even an error.
    if (query["client_id"] != settings_.ClientId || !settings_.AcceptsRedirect(query["redirect_uri"])) {
        return MessagePage(400, "This app cannot sign in here",
                           "Its client id or its redirect address is not one that the local backend knows.");
    }
    if (const QString error = AuthorizationError(query); !error.isEmpty())
        return ReturnToClient(query, {{"error", error}});

    // A browser without a session passes here twice: first it gets the login page, then that
    // page's post brings the chosen user along with the same query.
    const std::optional<User> user = UserOfBrowser(request);
    if (!user)
        return LoginPage(settings_.Users);
    // The whole query is kept with the code, because RedeemCode later needs its redirect address,
    // challenge and nonce.
    return WithSession(ReturnToClient(query, {{"code", NewCode(*user, query)}}), *user);
}

// Sends a code or an error back to the client in the way it asked for. The state is returned only
// if the client sent one, and ForgedState, when set, takes its place.
Response AuthService::ReturnToClient(const Parameters& authorization, Parameters result) const {
    if (authorization.contains("state"))
        result["state"] = settings_.ForgedState.isEmpty() ? authorization["state"] : settings_.ForgedState;
    if (authorization["response_mode"] == "form_post")
        return FormPostPage(authorization["redirect_uri"], result);
    const QByteArray target = authorization["redirect_uri"].toUtf8();
    // An address that already has a query is extended: "/callback?a=1" goes on with "&", plain
    // "/callback" with "?".
    return Response::Redirect(target + (target.contains('?') ? '&' : '?') + EncodeParameters(result));
}

Response AuthService::Token(const Request& request) {
    if (!IsClient(request))
        throw OAuthError{401, "invalid_client", "The client id or the secret is wrong."};
    const Parameters form = request.Form();
    if (form["grant_type"] == "authorization_code")
        return RedeemCode(form);
    if (form["grant_type"] == "refresh_token")
        return RedeemRefreshToken(form);
    throw OAuthError{400, "unsupported_grant_type", "The grant type is not supported."};
}

bool AuthService::IsClient(const Request& request) const {
    Parameters client = request.Form();
    // Both halves of the basic credentials are form-encoded.
    if (QByteArray basic = QByteArray::fromBase64(request.Credentials("Basic").toLatin1()); !basic.isEmpty())
        client = ParseParameters("client_id=" + basic.replace(':', "&client_secret="));
    return client["client_id"] == settings_.ClientId &&
           Jwt::IsSameSecret(client["client_secret"], settings_.ClientSecret);
}

Response AuthService::RedeemCode(const Parameters& form) {
    // Taking the code removes it before anything is checked, so a failed attempt uses it up as
    // well.
    const std::optional<Grant> grant = TakeCode(form["code"]);
    const std::optional<User> user = grant ? settings_.FindUser(grant->UserId) : std::nullopt;
    if (!user || grant->Authorization["redirect_uri"] != form["redirect_uri"])
        throw OAuthError{400, "invalid_grant", "The code is unknown, used, expired or for another address."};
    // The client proves that it began this sign-in: the hash of its verifier must equal the
    // challenge it sent to Authorize. A code from Token2Code has no challenge and therefore fails
    // here.
    if (grant->Authorization["code_challenge"] != Jwt::Base64Url(Jwt::Sha256(form["code_verifier"])))
        throw OAuthError{400, "invalid_grant", "The code verifier does not match the challenge."};

    QJsonObject answer = NewAccessToken(*user);
    answer["refresh_token"] = tokens_.Issue(Refresh, *user);
    // Reads the access token out of the answer, so NewAccessToken has to come first.
    answer["id_token"] =
        tokens_.IdentityToken(*user, grant->Authorization["nonce"], answer.value("access_token").toString());
    return Response::Json(answer);
}

// Without rotation the answer holds no refresh token, and the client goes on using the one it has.
Response AuthService::RedeemRefreshToken(const Parameters& form) {
    const std::optional<User> user = tokens_.OwnerOf(Refresh, form["refresh_token"]);
    if (!user)
        throw OAuthError{400, "invalid_grant", "The sign-in has expired or was revoked."};
    QJsonObject answer = NewAccessToken(*user);
    if (settings_.RotatesRefreshTokens) {
        // Revoking must precede issuing, or the new token would be refused with the old ones. It
        // covers the refresh tokens of all users, not just this one's.
        tokens_.RevokeAll(Refresh);
        answer["refresh_token"] = tokens_.Issue(Refresh, *user);
    }
    return Response::Json(answer);
}

QJsonObject AuthService::NewAccessToken(const User& user) const {
    return {{"token_type", "Bearer"},
            {"access_token", tokens_.Issue(Access, user)},
            {"expires_in", qint64(settings_.AccessTokenLifetime.count())}};
}

Response AuthService::UserInfo(const Request& request) {
    return Response::Json(RequireBearer(request).AllClaims(url_));
}

// Lets a client that holds an access token give a browser a session without the login page.
Response AuthService::Token2Cookie(const Request& request) {
    return WithSession(Response::Empty(200), RequireBearer(request));
}

// The code is filed without an authorization request, which is how Redirect tells it from a code
// of Authorize.
Response AuthService::Token2Code(const Request& request) {
    return Response::Json(QJsonObject{{"code", NewCode(RequireBearer(request))}});
}

Response AuthService::Redirect(const Request& request) {
    QByteArray target = request.Query["redirect_uri"].toUtf8();
    if (!QStringList{"127.0.0.1", "localhost"}.contains(QUrl::fromEncoded(target).host()))
        return MessagePage(400, "This link leads elsewhere", "The local backend redirects only within this machine.");

    const bool replacesToken = request.Query["type"] == "replace_tok";
    std::optional<User> user;
    // A code from Authorize is not accepted here, though taking it uses it up. The browser's
    // session stands in for a missing or refused code, except for "replace_tok": that puts a
    // backend token into the address and so demands a valid code.
    if (const std::optional<Grant> grant = TakeCode(request.Query["code"]); grant && grant->Authorization.isEmpty())
        user = settings_.FindUser(grant->UserId);
    else if (!replacesToken)
        user = UserOfBrowser(request);
    // The client's links for its own backend carry no code, and the system's browser has no session at first.
    if (!user && !replacesToken && request.Query["code"].isEmpty())
        return LoginPage(settings_.Users);
    if (!user)
        return MessagePage(401, "This link has expired", "Open it from Tambrel again.");

    if (replacesToken)
        target.replace("%3Ctoken%3E", QUrl::toPercentEncoding(TokenIssuer::BackendToken(*user)));
    return WithSession(Response::Redirect(target), *user);
}

std::optional<User> AuthService::UserOfBrowser(const Request& request) const {
    // The login page posts the chosen account to its own address.
    const std::optional<User> chosen = settings_.FindUser(request.Form().value("user"));
    // The posted choice is looked at before "prompt=login", because the query is still the same on
    // the second pass; the other way round, the login page would come up again and again.
    if (chosen || request.Query["prompt"] == "login")
        return chosen;
    return tokens_.OwnerOf(Session, request.Cookie(SessionCookie));
}

Response AuthService::WithSession(Response response, const User& user) const {
    // Path=/ makes the browser send the cookie to the hub and portal paths too, not just below
    // /auth. With no expiry given, it lasts as long as the browser's own session.
    const QString cookie = u"%1=%2; Path=/; HttpOnly; SameSite=Lax"_s.arg(SessionCookie, tokens_.Issue(Session, user));
    return std::move(response).WithHeader("Set-Cookie", cookie.toLatin1());
}

QString AuthService::NewCode(const User& user, const Parameters& authorization) {
    const QString code = Jwt::RandomToken();
    codes_.insert(code, {user.Id, authorization, settings_.Now().addSecs(CodeLifetimeSeconds)});
    return code;
}

std::optional<AuthService::Grant> AuthService::TakeCode(const QString& code) {
    // An unknown code yields a default Grant, whose invalid Expiry marks it as not found. The
    // limit itself is excluded: a code made at 12:00:00 is refused from 12:05:00 on.
    const Grant grant = codes_.take(code);
    return grant.Expiry.isValid() && settings_.Now() < grant.Expiry ? std::optional(grant) : std::nullopt;
}

// Call this only from endpoints that run under Handle, as nothing else catches OAuthError, which
// is not a std::exception.
User AuthService::RequireBearer(const Request& request) const {
    if (const std::optional<User> user = tokens_.OwnerOf(Access, request.Credentials("Bearer")))
        return *user;
    throw OAuthError{401, "invalid_token", "The access token is missing, expired or not ours."};
}

User AuthService::RequireUser(const QString& userId) const {
    // With no users at all, value(0) gives a user with an empty id, which is not found either, so
    // the call throws instead of reading past the list.
    if (const auto user = settings_.FindUser(userId.isEmpty() ? settings_.Users.value(0).Id : userId))
        return *user;
    throw std::invalid_argument(u"There is no user '%1'."_s.arg(userId).toStdString());
}

std::optional<User> AuthService::Authenticate(const Request& request) const {
    const std::scoped_lock lock(mutex_);
    return tokens_.OwnerOf(Access, request.Credentials("Bearer"));
}

std::optional<User> AuthService::SessionOwner(const Request& request) const {
    const std::scoped_lock lock(mutex_);
    return tokens_.OwnerOf(Session, request.Cookie(SessionCookie));
}

std::optional<User> AuthService::BackendTokenOwner(const QString& token) const {
    const std::scoped_lock lock(mutex_);
    // The expected token is worked out anew for each CRM user rather than looked up among issued
    // ones, so RevokeAllTokens does not touch it.
    const auto owner = std::ranges::find_if(settings_.Users, [&](const User& user) {
        return user.InstanceType == "0" && !token.isEmpty() &&
               Jwt::IsSameSecret(token, TokenIssuer::BackendToken(user));
    });
    return owner == settings_.Users.end() ? std::nullopt : std::optional(*owner);
}

AuthSettings AuthService::Settings() const {
    const std::scoped_lock lock(mutex_);
    return settings_;
}

void AuthService::Configure(const std::function<void(AuthSettings&)>& change) {
    const std::scoped_lock lock(mutex_);
    // The change runs under the lock, so no request sees it half done. It must not call this
    // service, which would lock the mutex a second time.
    change(settings_);
}

QString AuthService::IssueAccessToken(const QString& userId) const {
    const std::scoped_lock lock(mutex_);
    return tokens_.Issue(Access, RequireUser(userId));
}

QString AuthService::IssueRefreshToken(const QString& userId) const {
    const std::scoped_lock lock(mutex_);
    return tokens_.Issue(Refresh, RequireUser(userId));
}

QUrl AuthService::SignIn(const QUrl& authorizeUrl, const QString& userId) {
    const std::scoped_lock lock(mutex_);
    // Calls Authorize directly, since Handle would lock again. Only the query of the address
    // counts, and the body imitates the login page's post, so neither a session nor "prompt=login"
    // matters.
    const Response response = Authorize({.Query = ParseParameters(authorizeUrl.query(QUrl::FullyEncoded).toLatin1()),
                                         .Body = EncodeParameters({{"user", RequireUser(userId).Id}})});
    if (response.Status != 302)
        throw std::invalid_argument("The address has an unknown client id or redirect address.");
    return QUrl::fromEncoded(response.Headers["Location"]);
}

void AuthService::ExpireAccessTokens() {
    const std::scoped_lock lock(mutex_);
    tokens_.RevokeAll(Access);
}

void AuthService::RevokeAllTokens() {
    const std::scoped_lock lock(mutex_);
    for (const auto kind : {Access, Refresh, Session})
        tokens_.RevokeAll(kind);
    // A pending code could otherwise still be redeemed for fresh tokens.
    codes_.clear();
}

void AuthService::RevokeGrants() {
    const std::scoped_lock lock(mutex_);
    // As sessions stay, the next Authorize from the same browser can give a code without showing
    // the login page.
    for (const auto kind : {Access, Refresh})
        tokens_.RevokeAll(kind);
}

QJsonObject AuthService::Save() const {
    const std::scoped_lock lock(mutex_);
    // Pending codes and settings are not part of the saved state, so a sign-in cut off between
    // Authorize and Token has to start again.
    return tokens_.Save();
}

void AuthService::Restore(const QJsonObject& saved) {
    const std::scoped_lock lock(mutex_);
    tokens_.Restore(saved);
}

} // namespace DevHub
