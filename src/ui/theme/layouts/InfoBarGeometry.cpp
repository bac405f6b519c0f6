/*
 * Computes sizes and positions only, so it needs no items. Compute first limits the widths, then
 * asks for the heights at those widths, and last moves the boxes, which all start at the origin,
 * into one line or two columns. LineWidth is that of the single line even when columns are chosen,
 * so a caller can ask for enough room to return to one line.
 */
#include "ui/theme/layouts/InfoBarGeometry.h"

namespace Korvid {
namespace {

/// Between a caption and its value on one line.
constexpr qreal InnerPadding = 8;
/// Between the left and the right pair.
constexpr qreal InnerSpacing = 16;

qreal WidthOfColumns(const InfoBarGeometry::Parts<qreal>& widths) {
    return std::max(widths[0], widths[1]) + InnerSpacing + std::max(widths[2], widths[3]);
}

void ArrangeInLine(InfoBarGeometry& geometry) {
    for (const QRectF& part : geometry.Bounds)
        geometry.Height = std::max(geometry.Height, part.height());
    auto& [leftCaption, leftValue, rightCaption, rightValue] = geometry.Bounds;
    // Each move starts from the right edge of the part before it, so these three must stay in this
    // order.
    leftValue.moveLeft(leftCaption.right() + InnerPadding);
    rightCaption.moveLeft(leftValue.right() + InnerSpacing);
    rightValue.moveLeft(rightCaption.right() + InnerPadding);
    for (QRectF& part : geometry.Bounds)
        part.setHeight(geometry.Height);
}

void ArrangeInColumns(InfoBarGeometry& geometry) {
    auto& [leftCaption, leftValue, rightCaption, rightValue] = geometry.Bounds;
    leftValue.moveTopLeft(leftCaption.bottomLeft());
    rightCaption.moveLeft(std::max(leftCaption.width(), leftValue.width()) + InnerSpacing);
    rightValue.moveTopLeft(rightCaption.bottomLeft());
    geometry.Height = std::max(leftValue.bottom(), rightValue.bottom());
}

} // namespace

InfoBarGeometry InfoBarGeometry::Compute(const Parts<qreal>& widths, Quillmark::FunctionRef<qreal(int, qreal)> heightAt,
                                         qreal availableWidth) {
    InfoBarGeometry geometry{.LineWidth =
                                 widths[0] + widths[1] + widths[2] + widths[3] + 2 * InnerPadding + InnerSpacing};
    // Parts are cut only when even the columns do not fit. Natural widths 50, 30, 40 and 60 need
    // 212 on one line and 60 + 16 + 50 = 126 in columns. At an available width of 100 each column
    // gets floor((100 - 16) / 2) = 42, so the widths become 42, 30, 40 and 42.
    const qreal widest = WidthOfColumns(widths) > availableWidth
                             ? std::max(std::floor((availableWidth - InnerSpacing) / 2), 0.0)
                             : availableWidth;
    for (int part = 0; part < std::ssize(widths); ++part) {
        const qreal width = std::min(widths[part], widest);
        geometry.Bounds[part] = {0, 0, width, heightAt(part, width)};
    }
    if (geometry.LineWidth <= availableWidth)
        ArrangeInLine(geometry);
    else
        ArrangeInColumns(geometry);
    return geometry;
}

} // namespace Korvid
