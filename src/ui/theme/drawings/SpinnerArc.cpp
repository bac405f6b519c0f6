/*
 * Paints a full ring and then an arc over it on the same circle, and repaints when an angle or the
 * style changes.
 */
#include "ui/theme/drawings/SpinnerArc.h"

#include <QPainter>

namespace Korvid {

SpinnerArc::SpinnerArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    for (const auto signal :
         {&SpinnerArc::startAngleChanged, &SpinnerArc::sweepAngleChanged, &SpinnerArc::styleChanged})
        connect(this, signal, this, [this] { update(); });
}

QRectF SpinnerArc::RingBounds(QSizeF size, qreal strokeWidth, Placement placement) {
    // These are two corner points, not a point and a size: 40 by 40 with a stroke of 4 runs from
    // (2, 2) to (36, 36), and the stroke's outer edge ends at 38.
    if (placement == Placement::FromTopLeft)
        return QRectF(QPointF(strokeWidth / 2, strokeWidth / 2),
                      QPointF(size.width() - strokeWidth, size.height() - strokeWidth));
    const qreal diameter = std::min(size.width(), size.height()) - strokeWidth;
    return QRectF((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter);
}

void SpinnerArc::paint(QPainter* painter) {
    const QRectF circle = RingBounds(size(), strokeWidth_, placement_);
    // An item no larger than its stroke leaves no circle to draw.
    if (circle.width() <= 0 || circle.height() <= 0)
        return;
    QColor ring = ringColor_;
    ring.setAlpha(AlphaOf(ringOpacity_));
    painter->setPen(QPen(ring, strokeWidth_));
    painter->drawEllipse(circle);
    // QPainter counts sixteenths of a degree, anticlockwise.
    painter->setPen(QPen(arcColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
    // The minus turns clockwise into Qt's direction: a start of -90 becomes 1440, twelve o'clock.
    painter->drawArc(circle, qRound(-16 * startAngle_), qRound(-16 * sweepAngle_));
}

} // namespace Korvid
