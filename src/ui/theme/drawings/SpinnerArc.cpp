#include "ui/theme/drawings/SpinnerArc.h"

#include <QPainter>

namespace Korvid {

SpinnerArc::SpinnerArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    for (const auto signal :
         {&SpinnerArc::startAngleChanged, &SpinnerArc::sweepAngleChanged, &SpinnerArc::styleChanged})
        connect(this, signal, this, [this] { update(); });
}

void SpinnerArc::paint(QPainter* painter) {
    const qreal diameter = std::min(width(), height()) - strokeWidth_;
    if (diameter <= 0)
        return;
    const QRectF circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter->setPen(QPen(ringColor_, strokeWidth_));
    painter->drawEllipse(circle);
    // QPainter counts sixteenths of a degree, anticlockwise.
    painter->setPen(QPen(arcColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, qRound(-16 * startAngle_), qRound(-16 * sweepAngle_));
}

} // namespace Korvid
