#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace Korvid {

/// A ring with an arc on it, as large as fits into the item. Angles are degrees, clockwise from three o'clock.
/// Belongs to the UI thread.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal startAngle MEMBER startAngle_ NOTIFY startAngleChanged)
    Q_PROPERTY(qreal sweepAngle MEMBER sweepAngle_ NOTIFY sweepAngleChanged)
    Q_PROPERTY(qreal strokeWidth MEMBER strokeWidth_ NOTIFY styleChanged)
    Q_PROPERTY(QColor ringColor MEMBER ringColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor arcColor MEMBER arcColor_ NOTIFY styleChanged)

public:
    explicit SpinnerArc(QQuickItem* parent = nullptr);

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
};

} // namespace Korvid
