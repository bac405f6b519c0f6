/*
 * Draws the given segments as flat lines at half the item's height, and repaints when the
 * segments, colour or thickness change.
 */
#include "ui/elements/divider/DividerRule.h"

#include <QPainter>

namespace Korvid {

DividerRule::DividerRule(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &DividerRule::appearanceChanged, this, [this] { update(); });
}

void DividerRule::SetSegments(QList<DividerGeometry::Segment> segments) {
    thread_.Check();
    // Each layout pass hands the segments over again; equal ones end here without a repaint.
    if (segments == segments_)
        return;
    segments_ = std::move(segments);
    update();
}

void DividerRule::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // A flat cap ends the line exactly at the segment's end; a square or round one would reach
    // into the gap left for a part.
    painter->setPen(QPen(color_, strokeWidth_, Qt::SolidLine, Qt::FlatCap));
    const double middle = height() * 0.5;
    for (const auto& segment : segments_) {
        if (segment.Length != 0)
            painter->drawLine(QPointF(segment.Start, middle), QPointF(segment.Start + segment.Length, middle));
    }
}

} // namespace Korvid
