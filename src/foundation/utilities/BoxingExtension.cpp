/*
 * Shifts each character by a fixed offset: a lone digit as it is, any other text after brackets
 * are put around it.
 */
#include "foundation/utilities/BoxingExtension.h"

namespace Korvid {

namespace {

constexpr int Addition = 0xE000;
constexpr int AdditionSingleNumber = 0xE050;

} // namespace

// "5" (0x35) becomes 0xE085, while "12" becomes "[12]" first and so starts with 0xE05B.
QString ToBoxing(const QString& text) {
    const bool isSingleDigit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    QString boxed = isSingleDigit ? text : u'[' + text + u']';
    for (QChar& character : boxed)
        character = char16_t(character.unicode() + (isSingleDigit ? AdditionSingleNumber : Addition));
    return boxed;
}

QString ToBoxing(int number) {
    return ToBoxing(QString::number(number));
}

} // namespace Korvid
