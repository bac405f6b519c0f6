#include "auth/user/AuthenticationUser.h"

#include "foundation/values/Json.h"

namespace Korvid {
namespace {

Value TextOrNull(const QString& text) {
    return text.isNull() ? Value::Null() : Value(text);
}

Value AddressOrNull(const QUrl& address) {
    return address.isEmpty() ? Value::Null() : Value(address.toString(QUrl::FullyEncoded));
}

QString ReadText(const Value& stored) {
    return stored.IsString() ? stored.AsString() : QString();
}

QUrl ReadAddress(const Value& stored) {
    return stored.IsString() ? QUrl(stored.AsString()) : QUrl();
}

template <class Enumeration>
Enumeration ReadEnumeration(const Value& stored) {
    return Enumeration(stored.Int32Or(0));
}

} // namespace

std::optional<QString> AuthenticationUser::AccessToken() const {
    if (!Tokens)
        return std::nullopt;
    return Tokens->AccessToken;
}

QString AuthenticationUser::ToJson() const {
    return ToJsonString(ValueMap{
        {"UserAttributes", UserAttributes},
        {"CustomAttributes", CustomAttributes},
        {"CustomPermissions", CustomPermissions},
        {"IdentityProviderId", TextOrNull(IdentityProviderId)},
        {"IdentityProviderType", int(IdentityProviderType)},
        {"BackendProviderType", int(BackendProviderType)},
        {"Tokens", Tokens ? Value(Tokens->ToValue()) : Value::Null()},
        {"UserId", TextOrNull(UserId)},
        {"CustomHash", TextOrNull(CustomHash)},
        {"HubServerUrl", AddressOrNull(HubServerUrl)},
        {"InstanceUrl", AddressOrNull(InstanceUrl)},
        {"BackendAccessToken", TextOrNull(BackendAccessToken)},
        {"AccessToken", AccessToken()},
        {"FirstName", TextOrNull(FirstName)},
        {"Username", TextOrNull(Username)},
        {"Scope", TextOrNull(Scope)},
        {"EnvironmentId", TextOrNull(EnvironmentId)},
        {"DescriptionOfSelectedAuthenticationEnvironment", TextOrNull(DescriptionOfSelectedAuthenticationEnvironment)},
    });
}

AuthenticationUser AuthenticationUser::FromJson(const QString& json) {
    const Value document = ParseJson(json);
    if (!document.IsMap())
        throw JsonException(u"The stored user is no JSON object."_s);
    const ValueMap& stored = document.AsMap();
    const Value& tokens = stored["Tokens"];
    // The access token is read from the tokens; its own member only mirrors them.
    return {.UserAttributes = stored["UserAttributes"].MapOrEmpty(),
            .CustomAttributes = stored["CustomAttributes"].MapOrEmpty(),
            .CustomPermissions = stored["CustomPermissions"].MapOrEmpty(),
            .IdentityProviderId = ReadText(stored["IdentityProviderId"]),
            .IdentityProviderType = ReadEnumeration<Korvid::IdentityProviderType>(stored["IdentityProviderType"]),
            .BackendProviderType = ReadEnumeration<Korvid::BackendProviderType>(stored["BackendProviderType"]),
            .Tokens = tokens.IsMap() ? std::optional(Korvid::Tokens::FromValue(tokens.AsMap())) : std::nullopt,
            .UserId = ReadText(stored["UserId"]),
            .CustomHash = ReadText(stored["CustomHash"]),
            .HubServerUrl = ReadAddress(stored["HubServerUrl"]),
            .InstanceUrl = ReadAddress(stored["InstanceUrl"]),
            .BackendAccessToken = ReadText(stored["BackendAccessToken"]),
            .FirstName = ReadText(stored["FirstName"]),
            .Username = ReadText(stored["Username"]),
            .Scope = ReadText(stored["Scope"]),
            .EnvironmentId = ReadText(stored["EnvironmentId"]),
            .DescriptionOfSelectedAuthenticationEnvironment =
                ReadText(stored["DescriptionOfSelectedAuthenticationEnvironment"])};
}

} // namespace Korvid
