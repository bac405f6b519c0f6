#include "ui/pages/headers/abstract/HeaderModelBase.h"

#include "foundation/colors/ColorStyle.h"

namespace Korvid {

void HeaderModelBase::SetColorStyle(QStringView colorStyle) {
    SetIsDefaultStyle(ParseColorStyle(colorStyle, ColorStyle::General) == ColorStyle::Primary);
}

} // namespace Korvid
