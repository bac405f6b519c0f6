/*
 * Selects one of three stored positions by width class and joins them into text; the reference
 * returned by `In` lives only as long as the data object.
 */
#include "ui/grid/ResponsiveGridLayoutData.h"

#include "framework/errors/Exception.h"

namespace Korvid {

const ElementPositioning& ResponsiveGridLayoutData::In(WidthSizeType widthSizeType) const {
    switch (widthSizeType) {
    case WidthSizeType::S:
        return WidthSizeTypeS;
    case WidthSizeType::M:
        return WidthSizeTypeM;
    case WidthSizeType::L:
        return WidthSizeTypeL;
    }
    // The switch has no default, so a number cast to the enum, such as 0, ends here.
    throw ArgumentOutOfRangeException("widthSizeType", "Not supported!");
}

QString ResponsiveGridLayoutData::ToString() const {
    return Format("S:{},M:{},L:{}", WidthSizeTypeS.ToString(), WidthSizeTypeM.ToString(), WidthSizeTypeL.ToString());
}

} // namespace Korvid
