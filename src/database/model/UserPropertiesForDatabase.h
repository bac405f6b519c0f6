#pragma once

#include "foundation/values/Value.h"

#include <QString>

#include <optional>

namespace Korvid {

/// The part of the signed-in user that filters and hub queries need. A plain value, usable from any thread.
struct UserPropertiesForDatabase {
    static UserPropertiesForDatabase FromJson(const QString& json);
    QString ToJson() const;

    /// The custom attribute of that name, which is what a filter's "attribute" refers to.
    std::optional<QString> GetRawUserProperty(const QString& name) const;

    bool IsSameHash(const QString& hash) const { return CustomHash == hash; }

    /// The three maps under "userAttributes", "customAttributes" and "customPermissions".
    ValueMap GetAllAttributes() const;

    friend bool operator==(const UserPropertiesForDatabase&, const UserPropertiesForDatabase&) = default;

    /// The values of these three are texts.
    ValueMap UserAttributes = {};
    ValueMap CustomAttributes = {};
    ValueMap CustomPermissions = {};
    QString UserId = {};
    QString Scope = {};
    QString EnvironmentId = {};
    QString CustomHash = {};
};

} // namespace Korvid
