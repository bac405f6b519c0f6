#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace Korvid {

/// Four corner brackets that frame a camera picture. Belongs to the UI thread.
class CrossHair : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    explicit CrossHair(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();

private:
    QColor color_;
};

} // namespace Korvid
