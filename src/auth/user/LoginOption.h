#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// One identity provider that the authentication service offers. A plain value.
struct LoginOption {
    friend bool operator==(const LoginOption&, const LoginOption&) = default;

    /// With ".test" for a test provider.
    QString ProviderId = {};
    bool IsTest = false;
    QString DisplayName = {};
    QString Description = {};
    /// Added to the authorization request; texts.
    ValueMap Parameters = {};
};

} // namespace Korvid
