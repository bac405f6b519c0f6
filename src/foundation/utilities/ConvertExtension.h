#pragma once

#include "foundation/values/Decimal.h"

namespace Korvid {

/// A script's number as the decimal that its author wrote: 0.1 gives exactly 0.1. Throws OverflowException beyond the
/// range of a decimal.
std::optional<Decimal> ToNullableDecimal(std::optional<double> value);

/// Throws FormatException for a fraction and OverflowException beyond 32 bits.
std::optional<int> ToNullableInt(std::optional<double> value);

} // namespace Korvid
