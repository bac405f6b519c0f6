#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Korvid {

/// The contrast of two colours as the accessibility guidelines define it: 1 for equal ones, 21 for black on white.
/// Text wants 4.5, an icon or the edge of a control 3.
inline double ColorContrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace Korvid
