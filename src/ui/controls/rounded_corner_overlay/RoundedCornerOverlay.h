#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>

namespace Korvid {

/// Paints the parts of its corners that lie outside a rounded rectangle, so that what lies beneath looks rounded on a
/// ground of `overlayColor`. It takes no input. Belongs to the UI thread.
class RoundedCornerOverlay : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor overlayColor MEMBER overlayColor_ NOTIFY overlayColorChanged)
    Q_PROPERTY(qreal topLeftRadius MEMBER topLeft_ NOTIFY radiusChanged)
    Q_PROPERTY(qreal topRightRadius MEMBER topRight_ NOTIFY radiusChanged)
    Q_PROPERTY(qreal bottomLeftRadius MEMBER bottomLeft_ NOTIFY radiusChanged)
    Q_PROPERTY(qreal bottomRightRadius MEMBER bottomRight_ NOTIFY radiusChanged)

public:
    struct Radii {
        qreal TopLeft = 0, TopRight = 0, BottomLeft = 0, BottomRight = 0;
    };

    explicit RoundedCornerOverlay(QQuickItem* parent = nullptr);

    /// What is painted in an area of `size`: in each corner of a positive radius r, the square of side r less the
    /// quarter circle of radius r that touches both edges, and less the circles of the corners before it.
    static QPainterPath CornerPieces(const QSizeF& size, const Radii& radii);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void overlayColorChanged();
    void radiusChanged();

private:
    QColor overlayColor_ = Qt::transparent;
    qreal topLeft_ = 0, topRight_ = 0, bottomLeft_ = 0, bottomRight_ = 0;
};

} // namespace Korvid
