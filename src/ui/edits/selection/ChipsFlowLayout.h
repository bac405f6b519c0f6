#pragma once

#include "ui/theme/layouts/KorvidFlexLayout.h"

namespace Korvid {

/// The wrapping rows of a selection edit's chips. Its height follows at once from the width it is given, as the page's
/// grid expects when it measures a card. Belongs to the UI thread.
class ChipsFlowLayout : public KorvidFlexLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChipsFlowLayout(QQuickItem* parent = nullptr) : KorvidFlexLayout(parent) {}

protected:
    bool LaysOutAtOnceWhileBuilt() const override { return true; }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override {
        KorvidFlexLayout::geometryChange(newGeometry, oldGeometry);
        if (isComponentComplete() && newGeometry.width() != oldGeometry.width())
            LayOut();
    }
};

} // namespace Korvid
