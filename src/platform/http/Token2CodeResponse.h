#pragma once

#include <QString>

#include <optional>

namespace Korvid {

/// The body of the token-to-code answer.
struct Token2CodeResponse {
    /// Matches the member's name in any case. Throws JsonException.
    static Token2CodeResponse FromJson(const QString& json);

    /// The authorization code.
    std::optional<QString> Code;
};

} // namespace Korvid
