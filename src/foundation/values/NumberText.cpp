/*
 * Formats doubles for JSON and for Value::ToString, independent of locale.
 */
#include "foundation/values/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Korvid {

QString DoubleToText(double value) {
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Catches negative zero as well; without this, zero would fall below 1e-4 and come out with an
    // exponent.
    if (value == 0)
        return u"0"_s;
    const bool plain = std::abs(value) >= 1e-4 && std::abs(value) < 1e15;
    // Ample: the shortest form needs at most 24 characters.
    char buffer[32];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char* end = std::to_chars(buffer, std::end(buffer), value, format).ptr;
    std::replace(buffer, end, 'e', 'E');
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace Korvid
