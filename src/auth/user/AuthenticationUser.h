#pragma once

#include "auth/user/ProviderTypes.h"
#include "auth/user/Tokens.h"

#include <QUrl>

namespace Korvid {

/// The signed-in user with the environment that the user chose, as the sign-in keeps it across restarts. A plain
/// value; the sign-in owns the one of the moment.
///
/// A null text is an absent one. The three maps hold texts.
struct AuthenticationUser {
    /// The stored form: one JSON object, members in the order of the fields, absent values as null.
    QString ToJson() const;
    /// Unknown members are ignored, missing ones keep their defaults. Throws JsonException or FormatException for a
    /// text that is no user.
    static AuthenticationUser FromJson(const QString& json);

    /// That of the tokens; none without them.
    std::optional<QString> AccessToken() const;

    friend bool operator==(const AuthenticationUser&, const AuthenticationUser&) = default;

    /// The user's identity claims, without "custom_attributes", "custom_permissions" and "environments", and with
    /// "selected_scope" once an environment was chosen.
    ValueMap UserAttributes = {};
    /// Those of the chosen environment, such as "hsu" and "instance_url".
    ValueMap CustomAttributes = {};
    ValueMap CustomPermissions = {};
    /// Of the login option that the user signed in with.
    QString IdentityProviderId = {};
    Korvid::IdentityProviderType IdentityProviderType = Korvid::IdentityProviderType::Salesforce;
    Korvid::BackendProviderType BackendProviderType = Korvid::BackendProviderType::Salesforce;
    /// None once they were given up for a new sign-in.
    std::optional<Korvid::Tokens> Tokens = {};
    QString UserId = {};
    QString CustomHash = {};
    QUrl HubServerUrl = {};
    QUrl InstanceUrl = {};
    /// For calls into the backend itself.
    QString BackendAccessToken = {};
    QString FirstName = {};
    QString Username = {};
    /// "default" for an environment that names no scope.
    QString Scope = {};
    QString EnvironmentId = {};
    /// With the scope; none where there was only one environment to choose.
    QString DescriptionOfSelectedAuthenticationEnvironment = {};
};

} // namespace Korvid
