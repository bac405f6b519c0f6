#pragma once

#include "foundation/values/Value.h"

/// Reads the claims of a JSON Web Token. Nothing is validated, so they prove nothing.
namespace Korvid::JwtUtils {

/// Nothing for a token that cannot be read; that is logged, without the token.
std::optional<ValueMap> GetPayloadFromToken(const QString& token);

/// The claim, if it is a text.
std::optional<QString> GetValueFromPayload(const std::optional<ValueMap>& payload, const QString& claim);

} // namespace Korvid::JwtUtils
