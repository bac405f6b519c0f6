/*
 * Draws one corner bracket as a path and mirrors it into the other three corners, redrawing on a
 * change of colour. Clearing is a paint that draws nothing, requested through a flag that the
 * paint itself resets.
 */
#include "ui/theme/drawings/CrossHair.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace Korvid {
namespace {

constexpr qreal StrokeWidth = 5;
constexpr qreal CornerRadius = 15;
// As fractions of the item's width and height.
constexpr qreal Inset = 0.01;
constexpr qreal ArmEnd = 0.25;

QPainterPath TopLeftBracket(QSizeF size) {
    // In a small item the inset alone would leave half the stroke outside.
    const QPointF corner(std::max(Inset * size.width(), StrokeWidth / 2),
                         std::max(Inset * size.height(), StrokeWidth / 2));
    QPainterPath path({corner.x(), ArmEnd * size.height()});
    // Joins the arm to the arc's start at the left, then turns clockwise to the top.
    path.arcTo(QRectF(corner, QSizeF(2 * CornerRadius, 2 * CornerRadius)), 180, -90);
    path.lineTo(ArmEnd * size.width(), corner.y());
    return path;
}

} // namespace

CrossHair::CrossHair(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CrossHair::colorChanged, this, [this] { update(); });
}

void CrossHair::ClearImpl() {
    if (!isPainted_)
        return;
    isCleared_ = true;
    QQuickPaintedItem::update();
}

void CrossHair::paint(QPainter* painter) {
    isPainted_ = true;
    // Resetting the flag here makes the clearing last for one paint; the next one draws the
    // brackets again.
    if (std::exchange(isCleared_, false))
        return;
    const QPainterPath bracket = TopLeftBracket(size());
    const QPen pen(color_, StrokeWidth, Qt::SolidLine, Qt::FlatCap);
    for (const int right : {0, 1}) {
        for (const int bottom : {0, 1}) {
            // For the right side x becomes width - x, so in an item 200 wide 2.5 lands at 197.5;
            // the bottom does the same with y.
            const QTransform mirror(1 - 2 * right, 0, 0, 1 - 2 * bottom, right * width(), bottom * height());
            painter->strokePath(mirror.map(bracket), pen);
        }
    }
}

} // namespace Korvid
