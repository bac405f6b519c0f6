/*
 * Collects pen strokes as lists of points, smooths them while painting and turns them into a
 * cropped PNG. BeginStrokeImpl opens a stroke and ExtendStrokeImpl adds to the last one, so a
 * begin has to precede its extends. A stroke is created with one point and only grows, which is
 * why front() and back() are read without a test for an empty stroke. RenderPng paints through
 * Draw on a canvas with spare room and leaves the final size to CropToContent.
 */
#include "ui/dialogs/signature/SignatureStrokes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace Korvid {

void SignatureStrokes::BeginStrokeImpl(QPointF point) {
    thread_.Check();
    strokes_.append(QPolygonF{point});
    Q_EMIT strokeStarted();
    Q_EMIT changed();
}

void SignatureStrokes::ExtendStrokeImpl(QPointF point) {
    thread_.Check();
    // A repeat of the last point adds no segment, so it neither grows the stroke nor emits
    // changed().
    if (strokes_.isEmpty() || strokes_.back().back() == point)
        return;
    strokes_.back().append(point);
    Q_EMIT changed();
}

void SignatureStrokes::Clear() {
    thread_.Check();
    if (strokes_.isEmpty())
        return;
    strokes_.clear();
    Q_EMIT changed();
}

void SignatureStrokes::Draw(QPainter& painter, const QPolygonF& stroke) {
    if (stroke.size() == 1) {
        // A point with round caps is a dot as wide as the pen.
        painter.drawPoint(stroke.front());
        return;
    }
    QPainterPath path(stroke.front());
    // Inner points are control points, not points on the line: (0,0), (10,0), (10,10) gives a
    // curve bent by (10,0) that ends at (10,5), then a straight line to (10,10). Two points skip
    // the loop and give only the line.
    for (qsizetype i = 1; i + 1 < stroke.size(); ++i)
        path.quadTo(stroke[i], (stroke[i] + stroke[i + 1]) / 2);
    path.lineTo(stroke.back());
    painter.drawPath(path);
}

QByteArray SignatureStrokes::RenderPng(double strokeWidth, int margin) const {
    thread_.Check();
    if (strokes_.isEmpty())
        return {};
    // A dot's bounds are empty, and uniting rectangles would skip them.
    QPointF low = strokes_.front().front(), high = low;
    for (const QPolygonF& stroke : strokes_) {
        for (const QPointF& point : stroke) {
            low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
            high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
        }
    }
    const QRectF bounds(low, high);
    // Room for the pen on every side, so that no ink is cut off before the crop.
    const int reach = int(std::ceil(strokeWidth)) + 2;
    // A lone dot at (10,10) with width 2.5 has reach 5, so its empty bounds become a 10 by 10
    // canvas at (5,5).
    const QRect canvas = bounds.toAlignedRect().adjusted(-reach, -reach, reach, reach);

    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read for the crop.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-canvas.topLeft());
        painter.setPen(QPen(Qt::black, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& stroke : strokes_)
            Draw(painter, stroke);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    CropToContent(image, margin).save(&buffer, "PNG");
    return png;
}

QImage SignatureStrokes::CropToContent(const QImage& image, int margin) {
    // This format lets each row be read as QRgb values.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The edges start crossed over, so right stays below left when no pixel has ink.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return image;
    // Pixels beyond the image's edge come out transparent.
    return argb.copy(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin));
}

} // namespace Korvid
