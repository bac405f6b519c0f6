/*
 * Builds one path from the current size and the four radii and fills it with the overlay colour in
 * a single call. The item keeps no path: a change of colour, radius, width or height asks for a
 * repaint, and `paint` computes the shape anew.
 */
#include "ui/controls/rounded_corner_overlay/RoundedCornerOverlay.h"

#include <QPainter>

namespace Korvid {

RoundedCornerOverlay::RoundedCornerOverlay(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    for (const auto signal : {&RoundedCornerOverlay::overlayColorChanged, &RoundedCornerOverlay::radiusChanged})
        connect(this, signal, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

QPainterPath RoundedCornerOverlay::CornerPieces(const QSizeF& size, const Radii& radii) {
    const qreal width = size.width(), height = size.height();
    const struct {
        qreal Radius;
        QPointF Corner;
        QPointF Inward;
    } corners[] = {
        {radii.TopLeft, {0, 0}, {1, 1}},
        {radii.TopRight, {width, 0}, {-1, 1}},
        {radii.BottomLeft, {0, height}, {1, -1}},
        {radii.BottomRight, {width, height}, {-1, -1}},
    };
    // `circles` gathers the circles of the corners handled so far, so the order of `corners`
    // matters where large radii make the squares overlap.
    QPainterPath pieces, circles;
    for (const auto& corner : corners) {
        const qreal r = corner.Radius;
        if (r <= 0 || width <= 0 || height <= 0)
            continue;
        QPainterPath circle;
        // For a bottom right radius of 10 in an area of 100 by 60, the box runs from (100, 60)
        // back to (80, 40); `normalized` turns that into x 80 to 100 and y 40 to 60.
        circle.addEllipse(QRectF(corner.Corner, corner.Corner + corner.Inward * 2 * r).normalized());
        circles = circles.united(circle);
        QPainterPath square;
        square.addRect(QRectF(corner.Corner, corner.Corner + corner.Inward * r).normalized());
        pieces = pieces.united(square.subtracted(circles));
    }
    return pieces;
}

void RoundedCornerOverlay::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(CornerPieces(size(), {topLeft_, topRight_, bottomLeft_, bottomRight_}), overlayColor_);
}

} // namespace Korvid
