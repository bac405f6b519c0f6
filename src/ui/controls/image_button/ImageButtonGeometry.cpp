/*
 * Computes the size an image button's content wants and, for the bounds it really gets, the
 * rectangles of icon, circle and caption. Arrange starts from a centred icon and a caption beside
 * it, then adjusts both by mode.
 */
#include "ui/controls/image_button/ImageButtonGeometry.h"

#include <algorithm>

namespace Korvid {
namespace {

/// Where an icon with the caption on its right starts, given the width that the two leave free.
qreal GroupOffset(LayoutMode mode, Qt::Alignment alignment, qreal freeWidth) {
    const bool prefersCentre = mode == LayoutMode::CaptionRightCentered;
    // Only the centred mode keeps a negative free width: at -20 it starts at -10 and overflows
    // both sides equally, while CaptionRight starts at 0 and overflows on the right.
    if (!prefersCentre)
        freeWidth = std::max(freeWidth, 0.0);
    if (alignment & Qt::AlignRight)
        return freeWidth;
    if (alignment & Qt::AlignHCenter || (prefersCentre && !(alignment & Qt::AlignLeft)))
        return freeWidth / 2;
    return 0;
}

QRectF CircleAround(const QRectF& icon, const QMarginsF& padding) {
    const QSizeF padded = icon.size().grownBy(padding);
    // The mean of both sides: a padded icon of 40 by 32 gets a diameter of 36.
    const qreal diameter = (padded.width() + padded.height()) / 2;
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(icon.center());
    return circle;
}

} // namespace

QSizeF ImageButtonGeometry::Measure() const {
    const QSizeF padded = IconSize.grownBy(IconPadding);
    switch (Mode) {
    case LayoutMode::CaptionNotShown:
        return padded;
    case LayoutMode::CaptionBelow:
        return {std::max(padded.width(), CaptionSize.width()), padded.height() + CaptionSize.height()};
    default:
        return {padded.width() + CaptionSize.width(), std::max(padded.height(), CaptionSize.height())};
    }
}

ImageButtonGeometry::Arrangement ImageButtonGeometry::Arrange(QSizeF bounds) const {
    const QSizeF padded = IconSize.grownBy(IconPadding);
    // The padding shifts the icon vertically only; horizontally the bare icon is centred.
    QRectF icon({(bounds.width() - IconSize.width()) / 2, (bounds.height() - padded.height()) / 2 + IconPadding.top()},
                IconSize);
    QRectF caption(0, (bounds.height() - CaptionSize.height()) / 2, std::max(bounds.width() - padded.width(), 0.0),
                   CaptionSize.height());
    switch (Mode) {
    case LayoutMode::CaptionBelow:
        // Half the caption's height centres the pair. With a 20 by 20 icon, padding 5 and a
        // caption 10 high in bounds 40 high, the icon moves from 10 to 5 and the caption starts at
        // 25, so the lower padding ends up below the caption.
        icon.translate(0, -CaptionSize.height() / 2);
        caption.setWidth(std::min(CaptionSize.width(), bounds.width()));
        caption.moveTo((bounds.width() - caption.width()) / 2, icon.bottom());
        break;
    case LayoutMode::CaptionLeft:
        // The caption stays at 0 and fills the width up to the padded icon.
        icon.moveRight(bounds.width() - IconPadding.right());
        break;
    case LayoutMode::CaptionRight:
    case LayoutMode::CaptionRightCentered: {
        const qreal offset = GroupOffset(Mode, Alignment, bounds.width() - Measure().width());
        icon.moveLeft(offset + IconPadding.left());
        caption.moveLeft(offset + padded.width());
        break;
    }
    case LayoutMode::CaptionNotShown:
        caption = {};
        break;
    }
    return {.Icon = icon, .Circle = CircleAround(icon, IconPadding), .Caption = caption};
}

} // namespace Korvid
