#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/dialogs/signature/SignatureStrokes.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace Korvid {

/// The surface that a signature is drawn on with the mouse, a finger or a pen (which arrives as the mouse). Each
/// press starts a stroke of its `strokes`; it draws them in its own colour on a transparent ground.
class SignatureCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(Korvid::SignatureStrokes*, strokes, Strokes, SetStrokes, NOTIFY strokesChanged REQUIRED)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor_ NOTIFY appearanceChanged)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth_ NOTIFY appearanceChanged)

public:
    explicit SignatureCanvas(QQuickItem* parent = nullptr);

    SignatureStrokes* Strokes() const { return strokes_; }
    void SetStrokes(SignatureStrokes* strokes);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void strokesChanged();
    void appearanceChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    QPointer<SignatureStrokes> strokes_;
    QMetaObject::Connection repaint_;
    QColor strokeColor_ = Qt::black;
    double strokeWidth_ = 3;
    /// The finger that draws the current stroke; the others are ignored until it lifts.
    int touchPoint_ = -1;
};

} // namespace Korvid
