/*
 * Feeds mouse and touch input into a SignatureStrokes object and paints what that object holds.
 * The canvas keeps no points itself: input changes the strokes, their changed signal asks for a
 * repaint, and paint draws them all again. Without strokes, input and painting do nothing.
 */
#include "ui/dialogs/signature/SignatureCanvas.h"

#include <QPainter>

namespace Korvid {

SignatureCanvas::SignatureCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    connect(this, &SignatureCanvas::appearanceChanged, this, [this] { update(); });
}

void SignatureCanvas::SetStrokes(SignatureStrokes* strokes) {
    if (strokes_ == strokes)
        return;
    // Otherwise the former strokes would go on repainting this canvas.
    disconnect(repaint_);
    strokes_ = strokes;
    if (strokes_)
        repaint_ = connect(strokes_, &SignatureStrokes::changed, this, [this] { update(); });
    update();
    Q_EMIT strokesChanged();
}

void SignatureCanvas::paint(QPainter* painter) {
    if (!strokes_)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(strokeColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : strokes_->Strokes())
        SignatureStrokes::Draw(*painter, stroke);
}

void SignatureCanvas::mousePressEvent(QMouseEvent* event) {
    if (strokes_)
        strokes_->BeginStroke(event->position());
    // Accepting the press makes Qt send the moves and the release that follow to this item.
    event->accept();
}

void SignatureCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (strokes_)
        strokes_->ExtendStroke(event->position());
}

void SignatureCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (strokes_)
        strokes_->ExtendStroke(event->position());
}

void SignatureCanvas::touchEvent(QTouchEvent* event) {
    event->accept();
    for (const QEventPoint& point : event->points()) {
        const QPointF position = mapFromScene(point.scenePosition());
        // Only a press while no finger is drawing starts a stroke: if finger 1 draws and finger 2
        // lands, finger 2 adds no points.
        if (point.state() == QEventPoint::Pressed && touchPoint_ < 0) {
            touchPoint_ = point.id();
            if (strokes_)
                strokes_->BeginStroke(position);
        } else if (point.id() == touchPoint_ && strokes_) {
            strokes_->ExtendStroke(position);
        }
        // Done after the stroke was extended, so the position where the finger lifted still
        // belongs to it.
        if (point.id() == touchPoint_ && point.state() == QEventPoint::Released)
            touchPoint_ = -1;
    }
    // A cancelled touch need not report its finger as released; a kept id would block every later
    // touch stroke.
    if (event->type() == QEvent::TouchCancel)
        touchPoint_ = -1;
}

} // namespace Korvid
