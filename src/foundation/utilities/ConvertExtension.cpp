/*
 * Turns optional doubles into optional decimals or ints by way of Decimal; an empty value stays
 * empty.
 */
#include "foundation/utilities/ConvertExtension.h"

#include "framework/errors/Exception.h"

namespace Korvid {

std::optional<Decimal> ToNullableDecimal(std::optional<double> value) {
    return value ? std::optional(Decimal::FromDouble(*value)) : std::nullopt;
}

std::optional<int> ToNullableInt(std::optional<double> value) {
    if (!value)
        return std::nullopt;
    // Wholeness is tested before the range, so 2.5 throws here and 3.0 gives 3.
    const Decimal number = Decimal::FromDouble(*value);
    if (!number.IsInteger())
        throw FormatException(Format("{} is not a whole number.", number));
    return number.ToInt32();
}

} // namespace Korvid
