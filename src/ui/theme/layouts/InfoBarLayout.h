#pragma once

#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// Exactly four children, placed by InfoBarGeometry. Belongs to the UI thread.
class InfoBarLayout : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InfoBarLayout(QQuickItem* parent = nullptr) : ChildLayout(parent) {}

protected:
    void LayOut() override;
};

} // namespace Korvid
