/*
 * Combines colour tables style by style and converts colours from and to text. An invalid QColor
 * marks a missing entry throughout: Over fills such gaps from another table, MixedWith builds on
 * Over, and ParseHexColor returns one for text that it cannot read.
 */
#include "ui/theme/colors/ColorTable.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "framework/support/Format.h"

#include <QRegularExpression>

namespace Korvid {

ColorTable ColorTable::Over(const ColorTable& base) const {
    ColorTable result = *this;
    for (int index = 0; index < ApplicationStyleCount; ++index) {
        if (!colors_[index].isValid())
            result.colors_[index] = base.colors_[index];
    }
    return result;
}

ColorTable ColorTable::MixedWith(const ColorTable& target, double progress) const {
    ColorTable result = target.Over(*this);
    for (int index = 0; index < ApplicationStyleCount; ++index) {
        QColor& color = result.colors_[index];
        // A style that this table lacks takes the target's colour from the first step, as there is
        // nothing to mix it with.
        if (colors_[index].isValid() && colors_[index] != color)
            color = ColorSpaceHelper::MixColors(colors_[index], color, progress);
    }
    return result;
}

QColor ParseHexColor(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"#?([[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})"_s));
    QString digits = pattern.match(text.trimmed()).captured(1);
    if (digits.isEmpty())
        return {};
    if (digits.size() <= 4) {
        // Doubles each digit, from the end so that an insertion does not move the digits still to
        // come: "1AF" becomes "1AFF", "1AAFF" and then "11AAFF".
        for (qsizetype index = digits.size() - 1; index >= 0; --index)
            digits.insert(index, digits[index]);
    }
    // Six digits carry no alpha and are padded to opaque: "11AAFF" is read as "FF11AAFF".
    return QColor::fromRgba(digits.rightJustified(8, u'F').toUInt(nullptr, 16));
}

QString ToHtmlString(const QColor& color) {
    if (color.alpha() == 255)
        return color.name().toUpper();
    return Format("rgba({},{},{},{:.1f})", color.red(), color.green(), color.blue(), color.alphaF());
}

} // namespace Korvid
