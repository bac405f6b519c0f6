/*
 * Turns users into signed tokens and tokens back into users. Each kind has its own secret, so a
 * token presented as another kind already fails the signature check, and a new secret ends all
 * tokens of its kind. Identity tokens are signed with the RSA key instead and are not accepted
 * back here. Issuing and checking both read the clock from the settings.
 */
#include "devhub/auth/TokenIssuer.h"

#include "devhub/auth/Jwt.h"

namespace DevHub {
namespace {

constexpr std::chrono::days SignInLifetime(365);
constexpr std::chrono::minutes IdentityTokenLifetime(10);

} // namespace

// The settings are kept by reference, so they must outlive the issuer, and later changes to them
// take effect at once. The secrets stand in the order of Kind, whose value is the index.
TokenIssuer::TokenIssuer(QString issuer, const AuthSettings& settings)
    : issuer_(std::move(issuer)),
      settings_(settings),
      secrets_{Jwt::RandomToken(), Jwt::RandomToken(), Jwt::RandomToken()} {}

QString TokenIssuer::Issue(Kind kind, const User& user) const {
    QJsonObject claims = StandardClaims(user, kind == Kind::Access ? settings_.AccessTokenLifetime : SignInLifetime);
    // Makes tokens differ even if they are issued to the same user within the same second.
    claims["jti"] = Jwt::RandomToken().left(16);
    if (kind == Kind::Access) {
        claims["pro"] = user.ProviderType;
        claims["sfu"] = issuer_;
        if (user.InstanceType == "0")
            claims["tok"] = BackendToken(user);
    }
    return Jwt::SignWithSecret(claims, secrets_[int(kind)]);
}

QString TokenIssuer::IdentityToken(const User& user, const QString& nonce, const QString& accessToken) const {
    QJsonObject claims = Overlaid(StandardClaims(user, IdentityTokenLifetime), user.AllClaims(issuer_));
    // OpenID Connect wants the left half of the hash, 16 of 32 bytes, which ties the identity
    // token to this access token.
    claims["at_hash"] = Jwt::Base64Url(Jwt::Sha256(accessToken).left(16));
    if (!nonce.isEmpty())
        claims["nonce"] = nonce;
    return Jwt::SignWithKey(Overlaid(claims, settings_.IdentityTokenClaims), settings_.ForgesSignature);
}

std::optional<User> TokenIssuer::OwnerOf(Kind kind, const QString& token) const {
    const auto claims = Jwt::VerifyWithSecret(token, secrets_[int(kind)]);
    // A token that expires at 1000 is refused from 1000 on. A missing "exp" reads as 0 and so
    // counts as expired.
    if (!claims || claims->value("exp").toInteger() <= settings_.Now().toSecsSinceEpoch())
        return std::nullopt;
    return settings_.FindUser(claims->value("sub").toString());
}

void TokenIssuer::RevokeAll(Kind kind) {
    secrets_[int(kind)] = Jwt::RandomToken();
}

QString TokenIssuer::BackendToken(const User& user) {
    return "session!" + user.Id;
}

QJsonObject TokenIssuer::Save() const {
    return {{"secrets", QJsonArray::fromStringList(secrets_)}};
}

void TokenIssuer::Restore(const QJsonObject& saved) {
    // A list of another length is ignored and the fresh secrets stay, so indexing by kind remains
    // in range.
    if (const QStringList secrets = saved["secrets"].toVariant().toStringList(); secrets.size() == secrets_.size())
        secrets_ = secrets;
}

QJsonObject TokenIssuer::StandardClaims(const User& user, std::chrono::seconds lifetime) const {
    const qint64 now = settings_.Now().toSecsSinceEpoch();
    return {{"iss", issuer_},
            {"aud", settings_.ClientId},
            {"sub", user.Id},
            {"iat", now},
            {"exp", now + qint64(lifetime.count())}};
}

} // namespace DevHub
