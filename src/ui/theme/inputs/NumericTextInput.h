#pragma once

#include "foundation/culture/Culture.h"
#include "foundation/values/Decimal.h"

#include <QString>

#include <optional>

namespace Korvid {

/// What a numeric text box accepts while the user types: pure functions, usable on any thread.
namespace NumericTextInput {

/// Integer and decimal digits together.
inline constexpr int MaximumNumberOfDigits = 15;

struct Limits {
    std::optional<int> MaxDecimalDigits;
    Decimal MinValue = -Decimal(999'999'999'999'999LL);
    bool IsNullAllowed = false;
};

struct Check {
    bool IsValid = false;
    std::optional<Decimal> Value;
    friend bool operator==(const Check&, const Check&) = default;
};

/// Either decimal point becomes the culture's; with no decimals allowed both disappear.
QString NormalizeDecimalPoint(const QString& text, QChar separator, const Limits& limits);

/// Whether the typed (normalized) text may stand, and the value it means. An invalid text is refused as a whole: the
/// box puts the previous text back. `current` is the box's value before this keystroke.
Check CheckText(const QString& text, const Culture& culture, const std::optional<Decimal>& current,
                const Limits& limits);

} // namespace NumericTextInput
} // namespace Korvid
