#pragma once

#include "ui/theme/layouts/SpacedLayout.h"

namespace Korvid {

/// Children in their implicit sizes, wrapped into rows; one that is wider than a row is cut to it. Its implicit width
/// is that of a single row. Belongs to the UI thread.
class KorvidFlexLayout : public SpacedLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KorvidFlexLayout(QQuickItem* parent = nullptr) : SpacedLayout(parent) {}

protected:
    void LayOut() override;
};

} // namespace Korvid
