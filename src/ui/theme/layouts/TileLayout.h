#pragma once

#include "ui/theme/layouts/SpacedLayout.h"

#include <QPointer>

namespace Korvid {

/// Children in the equal cells of a TileGrid. Belongs to the UI thread.
class TileLayout : public SpacedLayout {
    Q_OBJECT
    QML_ELEMENT
    /// Hides all but the first row.
    Q_PROPERTY(bool isCompact MEMBER isCompact_ NOTIFY isCompactChanged)

public:
    explicit TileLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void isCompactChanged();

protected:
    void LayOut() override;

private:
    bool isCompact_ = false;
    /// The tiles that only the lack of room hides.
    QList<QPointer<QQuickItem>> overflow_;
};

} // namespace Korvid
