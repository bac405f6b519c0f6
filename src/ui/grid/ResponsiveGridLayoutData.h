#pragma once

#include "ui/grid/ElementPositioning.h"
#include "ui/grid/WidthSizeType.h"

namespace Korvid {

/// The position of one child of the responsive grid in each width class. A plain value: equal triples are equal,
/// and copying one costs no more than sharing it would.
struct ResponsiveGridLayoutData {
    Q_GADGET
    QML_VALUE_TYPE(responsiveGridLayoutData)
    Q_PROPERTY(Korvid::ElementPositioning widthSizeTypeS MEMBER WidthSizeTypeS CONSTANT)
    Q_PROPERTY(Korvid::ElementPositioning widthSizeTypeM MEMBER WidthSizeTypeM CONSTANT)
    Q_PROPERTY(Korvid::ElementPositioning widthSizeTypeL MEMBER WidthSizeTypeL CONSTANT)

public:
    /// Full width with sorting index 0 in every class: where a child without layout data goes.
    ResponsiveGridLayoutData() = default;

    static ResponsiveGridLayoutData Get(ElementPositioning s, ElementPositioning m, ElementPositioning l) {
        ResponsiveGridLayoutData data;
        data.WidthSizeTypeS = s;
        data.WidthSizeTypeM = m;
        data.WidthSizeTypeL = l;
        return data;
    }
    static ResponsiveGridLayoutData Default() { return {}; }

    /// Throws ArgumentOutOfRangeException for a value that is no width class.
    const ElementPositioning& In(WidthSizeType widthSizeType) const;

    QString ToString() const;
    friend bool operator==(const ResponsiveGridLayoutData&, const ResponsiveGridLayoutData&) = default;

    ElementPositioning WidthSizeTypeS{0, 4, 0};
    ElementPositioning WidthSizeTypeM{0, 8, 0};
    ElementPositioning WidthSizeTypeL{0, 12, 0};
};

} // namespace Korvid
