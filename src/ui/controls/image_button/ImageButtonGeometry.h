#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <QMarginsF>
#include <QRectF>

namespace Korvid {

/// Where an image button's caption lies against its icon.
enum class LayoutMode { CaptionBelow, CaptionLeft, CaptionRight, CaptionRightCentered, CaptionNotShown };
QML_ENUM(LayoutMode, CaptionBelow, CaptionLeft, CaptionRight, CaptionRightCentered, CaptionNotShown)

/// Measures and arranges the content of an image button.
struct ImageButtonGeometry {
    struct Arrangement {
        QRectF Icon;
        /// The round background, centred on the icon in every mode, also with the caption on the right, where a
        /// circle raised by half the padding would stand off the icon.
        QRectF Circle;
        QRectF Caption;
    };

    QSizeF Measure() const;
    Arrangement Arrange(QSizeF bounds) const;

    LayoutMode Mode = LayoutMode::CaptionBelow;
    QSizeF IconSize{0, 0};
    QMarginsF IconPadding;
    QSizeF CaptionSize{0, 0};
    /// Of an icon with the caption on its right. Qt::AlignJustify stands for a button that fills its place.
    Qt::Alignment Alignment = Qt::AlignJustify;
};

} // namespace Korvid
