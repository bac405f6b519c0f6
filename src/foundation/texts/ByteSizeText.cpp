/*
 * Picks the largest decimal unit that fits the magnitude, then rounds and writes the number in the
 * language that Texts currently holds.
 */
#include "foundation/texts/ByteSizeText.h"

#include "foundation/texts/Texts.h"

#include <cmath>

namespace Korvid {

QString ByteSizeText(std::optional<qint64> bytes) {
    static constexpr std::pair<double, const char*> Units[] = {{1e15, "PB"}, {1e12, "TB"}, {1e9, "GB"},
                                                               {1e6, "MB"},  {1e3, "KB"},  {1, "B"}};
    const double count = double(bytes.value_or(0));
    QLocale locale = Texts::Language().Locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Largest first, so the first factor that fits wins: 1,234,567 passes over GB, becomes
    // 123.4567 hundredths of an MB, rounds to 123 and reads "1.23 MB".
    for (const auto& [factor, unit] : Units) {
        if (std::abs(count) >= factor) {
            // "0.##": at most two decimals, and no trailing zeros.
            const double value = std::round(count / factor * 100) / 100;
            return locale.toString(value, 'f', QLocale::FloatingPointShortest) + u' ' + QString::fromLatin1(unit);
        }
    }
    // Only zero gets here, as any other whole number reaches the factor 1.
    return locale.toString(count * 8, 'f', QLocale::FloatingPointShortest) + u" b"_s;
}

} // namespace Korvid
