#pragma once

#include "foundation/values/Value.h"

#include <optional>

namespace Korvid {

/// Stored and sorted by its number.
enum class EnvironmentType { Prod = 0, Training = 1, Qa = 2, Dev = 3 };

/// One environment and scope that the user may choose. A plain value.
struct AuthenticationEnvironment {
    friend bool operator==(const AuthenticationEnvironment&, const AuthenticationEnvironment&) = default;

    QString Id = {};
    /// May be absent (null).
    QString Description = {};
    EnvironmentType Type = EnvironmentType::Prod;
    QString ImagePath = {};
    QString InstanceUrl = {};
    /// "default" for an environment that names none.
    QString Scope = {};
    /// Texts; absent when the environment names none, which no user can be made of.
    std::optional<ValueMap> CustomPermissions = {};
    ValueMap CustomAttributes = {};
};

} // namespace Korvid
