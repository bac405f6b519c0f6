#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <chrono>
#include <functional>
#include <optional>

namespace DevHub {

struct Environment {
    QString Id;
    QString Description;
    /// "prod", "training", "qa" or "dev".
    QString Type = QStringLiteral("prod");
    /// None means the one scope "default".
    QStringList Scopes;
    /// The hub's address and the instance address are added, unless they are here.
    QJsonObject CustomAttributes;
    QJsonObject CustomPermissions;
};

struct User {
    QString Id;
    QString Username;
    QString GivenName;
    QString FamilyName;
    QList<Environment> Environments;
    /// The "pro" of the access token.
    QString ProviderType = QStringLiteral("azureAd");
    /// "1" for Tambrel's own backend; "0" for the CRM, whose access tokens carry a backend token.
    QString InstanceType = QStringLiteral("1");
    /// Laid over the user's claims; null removes one.
    QJsonObject Claims;

    /// The "custom_hash" claim, which the hub wants back. It changes with the attributes and permissions.
    QString InfoHash() const;
    bool MayUse(const QString& environmentId, const QString& scope) const;
    QJsonObject AllClaims(const QString& backendUrl) const;
};

/// Maya Okafor, who has most of the seeded orders and two environments, Jonas Lindqvist, who has one, and Ravi Menon,
/// whose backend is the CRM.
QList<User> SampleUsers();
QJsonArray SampleProviders();

/// Sets the members of `overlay` in `object`; a null removes one.
QJsonObject Overlaid(QJsonObject object, const QJsonObject& overlay);

struct AuthSettings {
    /// With the characters that a client must escape.
    QString ClientId = QStringLiteral("VGFtYnJlbCBkZXZodWI+bG9jYWw/Y2xpZW50LTAwMDE=");
    QString ClientSecret = QStringLiteral("2718281828459045");
    /// A loopback address stands for itself at any port, as a native client takes a free one for each sign-in.
    QStringList RedirectUris{QStringLiteral("tambrelauth://callback"), QStringLiteral("http://127.0.0.1/callback")};
    QJsonArray Providers = SampleProviders();
    QList<User> Users = SampleUsers();
    std::chrono::seconds AccessTokenLifetime = std::chrono::hours(1);
    /// Each refresh issues a new refresh token, and those issued before it no longer work.
    bool RotatesRefreshTokens = false;
    /// Called on the connections' threads.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTimeUtc(); };

    // For sign-ins that a client must refuse.
    /// Laid over the claims of identity tokens, such as another "aud"; null removes one.
    QJsonObject IdentityTokenClaims;
    bool ForgesSignature = false;
    /// Returned in place of the client's state.
    QString ForgedState;

    std::optional<User> FindUser(const QString& id) const;
    bool AcceptsRedirect(const QString& uri) const;
};

} // namespace DevHub
