#pragma once

#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// The base of a layout with gaps between its columns and rows. Belongs to the UI thread.
class SpacedLayout : public ChildLayout {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal columnSpacing MEMBER columnSpacing_ NOTIFY spacingChanged)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ NOTIFY spacingChanged)

Q_SIGNALS:
    void spacingChanged();

protected:
    explicit SpacedLayout(QQuickItem* parent) : ChildLayout(parent) {
        connect(this, &SpacedLayout::spacingChanged, this, &QQuickItem::polish);
    }

    qreal columnSpacing_ = 5;
    qreal rowSpacing_ = 5;
};

} // namespace Korvid
