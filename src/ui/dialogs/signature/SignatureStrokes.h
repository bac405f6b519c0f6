#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QList>
#include <QObject>
#include <QPolygonF>

#include <qqmlregistration.h>

class QImage;
class QPainter;

namespace Korvid {

/// The strokes drawn on a signature pad, in the surface's device-independent units. The surface draws them and the
/// dialog turns them into its PNG, so both show the same smoothed lines. Belongs to the UI thread.
class SignatureStrokes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    bool IsEmpty() const { return strokes_.isEmpty(); }
    const QList<QPolygonF>& Strokes() const { return strokes_; }

    VIEW_INVOKABLE(void, BeginStroke, (QPointF point), BeginStrokeImpl(point))
    void BeginStrokeImpl(QPointF point);
    VIEW_INVOKABLE(void, ExtendStroke, (QPointF point), ExtendStrokeImpl(point))
    void ExtendStrokeImpl(QPointF point);
    void Clear();

    /// With the painter's pen. A single point is a dot; more are joined by curves through the midpoints of their
    /// segments.
    static void Draw(QPainter& painter, const QPolygonF& stroke);

    /// Black ink on transparent, at scale 1, cropped to the strokes plus `margin`; null without strokes. The ink is
    /// black whatever the theme, since the image ends up on white reports.
    QByteArray RenderPng(double strokeWidth, int margin) const;

    /// The smallest part of the image that holds every pixel that is not fully transparent, widened by `margin`
    /// transparent pixels. The image itself when it has no such pixel.
    static QImage CropToContent(const QImage& image, int margin);

Q_SIGNALS:
    void strokeStarted();
    void changed();

private:
    QList<QPolygonF> strokes_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
