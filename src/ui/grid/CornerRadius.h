#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The radii of four corners, as a value that views can read: `radius: metrics.topLeft`.
struct CornerRadius {
    Q_GADGET
    QML_VALUE_TYPE(cornerRadius)
    Q_PROPERTY(qreal topLeft MEMBER TopLeft)
    Q_PROPERTY(qreal topRight MEMBER TopRight)
    Q_PROPERTY(qreal bottomLeft MEMBER BottomLeft)
    Q_PROPERTY(qreal bottomRight MEMBER BottomRight)

public:
    qreal TopLeft = 0;
    qreal TopRight = 0;
    qreal BottomLeft = 0;
    qreal BottomRight = 0;
    bool operator==(const CornerRadius&) const = default;
};

} // namespace Korvid
