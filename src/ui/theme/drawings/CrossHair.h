#pragma once

#include "framework/observables/ViewAccess.h"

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

    /// Takes the brackets away until the item is painted again, as for a new colour or size; nothing before the first
    /// paint.
    VIEW_INVOKABLE(void, clear, (), ClearImpl())
    void ClearImpl();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();

private:
    QColor color_;
    bool isPainted_ = false;
    bool isCleared_ = false;
};

} // namespace Korvid
