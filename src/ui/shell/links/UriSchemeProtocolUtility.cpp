#include "ui/shell/links/UriSchemeProtocolUtility.h"

#include <cstdint>

namespace Korvid::UriSchemeProtocolUtility {

QString CreateHexValue(const QString& text) {
    std::uint32_t sum = 0;
    for (const QChar character : text.toLower())
        sum += character.unicode() < 0x80 ? character.unicode() : '?';
    // Unsigned arithmetic wraps as the 32-bit signed product does, and prints its two's complement.
    const std::uint32_t product = sum * 100000U;
    return QString::number(product, 16).rightJustified(2, u'0');
}

} // namespace Korvid::UriSchemeProtocolUtility
