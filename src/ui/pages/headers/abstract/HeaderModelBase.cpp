/*
 * Reduces a colour text to one flag by comparing the parsed style with the default fixed at
 * construction.
 */
#include "ui/pages/headers/abstract/HeaderModelBase.h"

namespace Korvid {

void HeaderModelBase::SetColorStyle(QStringView colorStyle) {
    SetIsDefaultStyle(ParseColorStyle(colorStyle, ColorStyle::General) == defaultColorStyle_);
}

} // namespace Korvid
