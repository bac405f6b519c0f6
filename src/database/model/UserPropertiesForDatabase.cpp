/*
 * Converts the user's properties to JSON text and back, and hands out the attributes that queries
 * ask for. FromJson and ToJson form a pair: a member added to one has to be added to the other
 * under the same key, or it is lost on the way.
 */
#include "database/model/UserPropertiesForDatabase.h"

#include "foundation/values/Json.h"

namespace Korvid {

UserPropertiesForDatabase UserPropertiesForDatabase::FromJson(const QString& json) {
    const ValueMap stored = ParseJson(json).AsMap();
    // Each entry is read with a fallback to an empty map or text, so a stored text that lacks some
    // of them can still be read.
    return {.UserAttributes = stored["UserAttributes"].MapOrEmpty(),
            .CustomAttributes = stored["CustomAttributes"].MapOrEmpty(),
            .CustomPermissions = stored["CustomPermissions"].MapOrEmpty(),
            .UserId = stored["UserId"].StringOr(),
            .Scope = stored["Scope"].StringOr(),
            .EnvironmentId = stored["EnvironmentId"].StringOr(),
            .CustomHash = stored["CustomHash"].StringOr()};
}

QString UserPropertiesForDatabase::ToJson() const {
    return ToJsonString(ValueMap{{"UserAttributes", UserAttributes},
                                 {"CustomAttributes", CustomAttributes},
                                 {"CustomPermissions", CustomPermissions},
                                 {"UserId", UserId},
                                 {"Scope", Scope},
                                 {"EnvironmentId", EnvironmentId},
                                 {"CustomHash", CustomHash}});
}

std::optional<QString> UserPropertiesForDatabase::GetRawUserProperty(const QString& name) const {
    const Value& attribute = CustomAttributes[name];
    // No value is kept apart from an empty text: only a null or absent attribute gives nullopt.
    if (attribute.IsNullOrUndefined())
        return std::nullopt;
    return attribute.ToString();
}

ValueMap UserPropertiesForDatabase::GetAllAttributes() const {
    // These keys begin in lower case, unlike those of ToJson, so the two forms are not
    // interchangeable.
    return {{"userAttributes", UserAttributes},
            {"customAttributes", CustomAttributes},
            {"customPermissions", CustomPermissions}};
}

} // namespace Korvid
