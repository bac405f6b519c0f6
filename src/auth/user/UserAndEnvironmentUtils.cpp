#include "auth/user/UserAndEnvironmentUtils.h"

#include "auth/errors/SignInExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/JwtUtils.h"
#include "foundation/values/Json.h"

namespace Korvid::UserAndEnvironmentUtils {
namespace {

const QString EnvironmentsClaim = u"environments"_s;
const QString CustomAttributesClaim = u"custom_attributes"_s;
const QString CustomPermissionsClaim = u"custom_permissions"_s;
const QString InstanceTypeClaim = u"instance_type"_s;
const QString SelectedScope = u"selected_scope"_s;
const QString DefaultScope = u"default"_s;

std::optional<QString> TextOf(const ValueMap& map, const QString& name) {
    const Value& value = map[name];
    if (value.IsNullOrUndefined())
        return std::nullopt;
    return value.IsString() ? value.AsString() : value.ToString();
}

std::optional<QUrl> AbsoluteAddress(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QUrl address(*text, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return std::nullopt;
    return address;
}

/// A map of texts, from a JSON object or its text.
ValueMap TextMap(const Value& value) {
    const Value parsed = value.IsString() ? ParseJson(value.AsString()) : value;
    if (!parsed.IsMap())
        throw FormatException(u"Not a JSON object."_s);
    ValueMap texts;
    for (const auto& [name, member] : parsed.AsMap())
        texts.Append(name, member.IsString() ? member : Value(member.ToString()));
    return texts;
}

EnvironmentType ReadEnvironmentType(const Value& value) {
    static const QStringList names{u"prod"_s, u"training"_s, u"qa"_s, u"dev"_s};
    if (value.IsNullOrUndefined())
        return EnvironmentType::Prod;
    const qsizetype index = value.IsString() ? names.indexOf(value.AsString()) : value.Int32Or(-1);
    if (index < 0 || index >= names.size())
        throw FormatException(u"Unknown environment type."_s);
    return EnvironmentType(index);
}

QList<AuthenticationEnvironment> EnvironmentsOf(const ValueMap& entry) {
    AuthenticationEnvironment base{
        .Id = entry["id"].StringOr(),
        .Description = entry["description"].IsString() ? entry["description"].AsString() : QString(),
        .Type = ReadEnvironmentType(entry["type"]),
        .ImagePath = entry["image_path"].StringOr(),
        .InstanceUrl = entry["instance_url"].StringOr(),
    };
    if (base.Id.isEmpty())
        throw FormatException(u"Environment Id is missing"_s);
    if (!entry["custom_attributes"].IsMap())
        throw FormatException(u"Environment custom attributes are missing"_s);
    base.CustomAttributes = TextMap(entry["custom_attributes"]);
    if (const Value& permissions = entry["custom_permissions"]; !permissions.IsNullOrUndefined()) {
        if (!permissions.IsMap())
            throw FormatException(u"Environment custom permissions are no JSON object"_s);
        base.CustomPermissions = TextMap(permissions);
    }
    if (base.InstanceUrl.isEmpty())
        base.InstanceUrl = base.CustomAttributes["instance_url"].StringOr();

    QStringList scopes;
    for (const Value& scope : entry["scopes"].ListOrEmpty())
        scopes.append(scope.StringOr());
    if (scopes.isEmpty())
        scopes.append(DefaultScope);
    QList<AuthenticationEnvironment> environments;
    for (const QString& scope : scopes) {
        environments.append(base);
        environments.last().Scope = scope;
    }
    return environments;
}

IdentityProviderType ReadIdentityProviderType(const std::optional<ValueMap>& payload) {
    const QString type = JwtUtils::GetValueFromPayload(payload, u"pro"_s).value_or(QString());
    if (type == u"salesforce")
        return IdentityProviderType::Salesforce;
    if (type == u"azureAd")
        return IdentityProviderType::AzureAd;
    throw CorruptDataException(Format("Missing or unknown provider type ({}).", type));
}

BackendProviderType ReadBackendProviderType(const ValueMap& attributes) {
    const QString type = TextOf(attributes, InstanceTypeClaim).value_or(QString());
    if (type.isEmpty())
        throw CorruptDataException(u"Missing backend provider type."_s);
    if (type == u"0" || type.compare(u"Salesforce", Qt::CaseInsensitive) == 0)
        return BackendProviderType::Salesforce;
    if (type == u"1" || type.compare(u"Tambrel", Qt::CaseInsensitive) == 0)
        return BackendProviderType::Tambrel;
    throw CorruptDataException(Format("Unknown backend provider type ({}).", type));
}

std::optional<ValueMap> RequirePayload(const AuthenticationUser& user) {
    std::optional<ValueMap> payload = JwtUtils::GetPayloadFromToken(user.Tokens->AccessToken);
    if (!payload)
        throw CorruptDataException(u"Access token has wrong format."_s);
    return payload;
}

void InitBaseData(AuthenticationUser& user, ValueMap claims, const std::optional<Tokens>& tokens,
                  const QString& identityProviderId) {
    if (!tokens)
        throw CorruptDataException(u"Tokens are missing."_s);
    user.Tokens = tokens;
    const std::optional<ValueMap> payload = RequirePayload(user);
    user.UserAttributes = std::move(claims);
    user.IdentityProviderType = ReadIdentityProviderType(payload);
    if (identityProviderId.isEmpty())
        throw CorruptDataException(u"ProviderId is missing."_s);
    user.IdentityProviderId = identityProviderId;
    user.BackendProviderType = ReadBackendProviderType(user.UserAttributes);
    if (user.BackendProviderType == BackendProviderType::Salesforce) {
        user.BackendAccessToken = JwtUtils::GetValueFromPayload(payload, u"tok"_s).value_or(QString());
        if (user.BackendAccessToken.isEmpty())
            throw CorruptDataException(u"Backend access token is missing."_s);
    } else {
        user.BackendAccessToken = tokens->AccessToken;
    }
    if (const auto userId = TextOf(user.UserAttributes, u"user_id"_s)) {
        user.UserId = *userId;
    } else {
        Log::LogError("No UserId found in dictionary! Will use fallback string 'no user id'");
        user.UserId = MissingUserId;
    }
    if (const auto hash = TextOf(user.UserAttributes, u"custom_hash"_s)) {
        user.CustomHash = *hash;
    } else {
        Log::LogError("No CustomHash found in dictionary! Will use fallback string 'no custom hash'");
        user.CustomHash = MissingCustomHash;
    }
    user.Username = TextOf(user.UserAttributes, u"preferred_username"_s).value_or(QString());
    user.FirstName = TextOf(user.UserAttributes, u"given_name"_s).value_or(QString());
    user.UserAttributes.Remove(CustomAttributesClaim);
    user.UserAttributes.Remove(CustomPermissionsClaim);
}

QUrl InstanceUrlOfProvider(const AuthenticationUser& user) {
    switch (user.IdentityProviderType) {
    case IdentityProviderType::Salesforce: {
        const auto address = AbsoluteAddress(JwtUtils::GetValueFromPayload(RequirePayload(user), u"sfu"_s));
        if (!address)
            throw CorruptDataException(u"Instance url ('sfu' property) is missing or is malformed."_s);
        return *address;
    }
    case IdentityProviderType::AzureAd: {
        const auto address = AbsoluteAddress(TextOf(user.CustomAttributes, u"instance_url"_s));
        if (!address)
            throw CorruptDataException(u"Instance url is missing in custom attributes or is malformed."_s);
        return *address;
    }
    }
    throw ArgumentException(u"Unknown provider type."_s);
}

QUrl RequireHubServerUrl(const AuthenticationUser& user) {
    const auto address = AbsoluteAddress(TextOf(user.CustomAttributes, u"hsu"_s));
    if (!address)
        throw CorruptDataException(u"Missing hub server url."_s);
    return *address;
}

void InitDataFromEnvironment(const AuthenticationEnvironment& environment, AuthenticationUser& user,
                             bool isSingleEnvironment) {
    user.CustomAttributes = environment.CustomAttributes;
    if (!environment.CustomPermissions)
        throw CorruptDataException(u"Custom permissions are missing."_s);
    user.CustomPermissions = *environment.CustomPermissions;
    if (!environment.InstanceUrl.isEmpty()) {
        const auto address = AbsoluteAddress(environment.InstanceUrl);
        if (!address)
            throw CorruptDataException(u"Instance url is malformed."_s);
        user.InstanceUrl = *address;
    } else {
        user.InstanceUrl = InstanceUrlOfProvider(user);
    }
    user.HubServerUrl = RequireHubServerUrl(user);
    user.EnvironmentId = environment.Id;
    user.Scope = environment.Scope;
    user.UserAttributes.Set(SelectedScope, environment.Scope);
    user.DescriptionOfSelectedAuthenticationEnvironment =
        isSingleEnvironment ? QString()
                            : AddScopeSuffix(environment.Description, environment.Scope, DescriptionScopeSeparator);
    user.UserAttributes.Remove(EnvironmentsClaim);
}

/// The legacy claims' entry; a missing one is a fault of the migration, not of the data.
ValueMap RequireLegacyMap(const ValueMap& claims, const QString& name, const QString& message) {
    const Value* entry = claims.Find(name);
    if (!entry)
        throw ArgumentException(Format("The key '{}' was not present in the stored claims.", name));
    if (entry->IsNull() || (entry->IsString() && ParseJson(entry->AsString()).IsNull()))
        throw CorruptDataException(message);
    try {
        return TextMap(*entry);
    } catch (const Exception&) {
        throw CorruptDataException(message);
    }
}

} // namespace

QList<AuthenticationEnvironment> GetEnvironments(const ValueMap& claims) {
    try {
        const Value& claim = claims[EnvironmentsClaim];
        const Value document = claim.IsString() ? ParseJson(claim.AsString()) : claim;
        if (!document.IsMap())
            throw FormatException(u"Not a JSON object."_s);
        QList<AuthenticationEnvironment> environments;
        for (const auto& [name, entry] : document.AsMap()) {
            if (!entry.IsMap())
                throw FormatException(u"An environment is no JSON object."_s);
            environments.append(EnvironmentsOf(entry.AsMap()));
        }
        return environments;
    } catch (const Exception&) {
        throw CorruptDataException(u"Environments are missing in the user claims or have wrong format."_s);
    }
}

AuthenticationEnvironment RestoreEnvironment(const AuthenticationUser& existingUser,
                                             const QList<AuthenticationEnvironment>& environments) {
    if (existingUser.EnvironmentId.isEmpty()) {
        if (environments.size() == 1)
            return environments.first();
        throw FatalLoginException(u"There was no environment id saved in the user, we found multiple environments."_s,
                                  Texts::General("MultitenantHubLogoutNeeded"));
    }
    for (const AuthenticationEnvironment& environment : environments) {
        if (environment.Id == existingUser.EnvironmentId && environment.Scope == existingUser.Scope)
            return environment;
    }
    throw EnvironmentNotFoundException(existingUser.EnvironmentId, existingUser.Scope);
}

AuthenticationUser CreateUser(ValueMap claims, const AuthenticationEnvironment& environment,
                              const std::optional<Tokens>& tokens, const QString& identityProviderId,
                              bool isSingleEnvironment) {
    AuthenticationUser user;
    InitBaseData(user, std::move(claims), tokens, identityProviderId);
    InitDataFromEnvironment(environment, user, isSingleEnvironment);
    return user;
}

AuthenticationUser RecreateUser(const AuthenticationUser& existingUser, const Claims& claims, const Tokens& tokens) {
    ValueMap dictionary = ConvertClaimsToDictionary(claims);
    const QList<AuthenticationEnvironment> environments = GetEnvironments(dictionary);
    const AuthenticationEnvironment environment = RestoreEnvironment(existingUser, environments);
    return CreateUser(std::move(dictionary), environment, tokens, existingUser.IdentityProviderId,
                      environments.size() == 1);
}

AuthenticationUser CreateUserFromLegacyData(ValueMap legacyClaims, const std::optional<Tokens>& tokens) {
    AuthenticationUser user;
    user.CustomAttributes = RequireLegacyMap(legacyClaims, CustomAttributesClaim, u"Custom attributes are missing."_s);
    user.CustomPermissions =
        RequireLegacyMap(legacyClaims, CustomPermissionsClaim, u"Custom permissions are missing."_s);
    user.HubServerUrl = RequireHubServerUrl(user);
    const QString providerId = TextOf(legacyClaims, InstanceTypeClaim).value_or(QString());
    InitBaseData(user, std::move(legacyClaims), tokens, providerId);
    user.InstanceUrl = InstanceUrlOfProvider(user);
    return user;
}

ValueMap ConvertClaimsToDictionary(const Claims& claims) {
    ValueMap dictionary;
    for (const Claim& claim : claims)
        dictionary.TryAdd(claim.Type, claim.Value);
    return dictionary;
}

QString AddScopeSuffix(const QString& description, const QString& scope, const QString& separator) {
    const bool isIgnorable = scope.trimmed().isEmpty() || scope == DefaultScope;
    if (description.isEmpty())
        return isIgnorable ? QString(u""_s) : scope;
    return isIgnorable ? description : description + separator + scope;
}

std::optional<UserPropertiesForDatabase> GetPropertiesForDatabase(const std::optional<AuthenticationUser>& user) {
    if (!user)
        return std::nullopt;
    return UserPropertiesForDatabase{.UserAttributes = user->UserAttributes,
                                     .CustomAttributes = user->CustomAttributes,
                                     .CustomPermissions = user->CustomPermissions,
                                     .UserId = user->UserId,
                                     .Scope = user->Scope,
                                     .EnvironmentId = user->EnvironmentId,
                                     .CustomHash = user->CustomHash};
}

} // namespace Korvid::UserAndEnvironmentUtils
