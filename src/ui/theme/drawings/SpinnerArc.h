#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace Korvid {

/// A ring with an arc on it. Angles are degrees, clockwise from three o'clock. Belongs to the UI thread.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal startAngle MEMBER startAngle_ NOTIFY startAngleChanged)
    Q_PROPERTY(qreal sweepAngle MEMBER sweepAngle_ NOTIFY sweepAngleChanged)
    Q_PROPERTY(qreal strokeWidth MEMBER strokeWidth_ NOTIFY styleChanged)
    Q_PROPERTY(QColor ringColor MEMBER ringColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor arcColor MEMBER arcColor_ NOTIFY styleChanged)
    /// Replaces the ring colour's alpha, as a fraction of 255.
    Q_PROPERTY(qreal ringOpacity MEMBER ringOpacity_ NOTIFY styleChanged)
    Q_PROPERTY(Placement placement MEMBER placement_ NOTIFY styleChanged)

public:
    enum class Placement {
        /// The largest circle that fits, in the middle.
        Centred,
        /// The stroke touches the left and top edges and keeps half a stroke free of the right and bottom ones.
        FromTopLeft,
    };
    Q_ENUM(Placement)

    explicit SpinnerArc(QQuickItem* parent = nullptr);

    /// Where the middle of the stroke runs.
    static QRectF RingBounds(QSizeF size, qreal strokeWidth, Placement placement);
    /// The whole part of `opacity` times 255, in 8 bits.
    static int AlphaOf(qreal opacity) { return int(opacity * 255) & 0xff; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void startAngleChanged();
    void sweepAngleChanged();
    void styleChanged();

private:
    qreal startAngle_ = -90;
    qreal sweepAngle_ = 0;
    qreal strokeWidth_ = 4;
    QColor ringColor_ = Qt::transparent;
    QColor arcColor_;
    qreal ringOpacity_ = 1;
    Placement placement_ = Placement::Centred;
};

} // namespace Korvid
