/*
 * Builds the quantity text, where blanks count as no quantity but kept text stays untrimmed.
 */
#include "ui/elements/item/BaseItemElementViewModel.h"

namespace Korvid {

QString BaseItemElementViewModel::QuantityAndUnitOf(const QString& quantity, const QString& unit) {
    if (quantity.trimmed().isEmpty())
        return {};
    return unit.isEmpty() ? quantity : quantity + u' ' + unit;
}

} // namespace Korvid
