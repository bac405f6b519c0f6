#pragma once

#include "ui/theme/menu_containers/MenuContainerLayoutBase.h"
#include "ui/theme/menu_containers/MenuPlacement.h"

namespace Korvid {

/// A list as wide as its anchor, below or above it, inside the body of the anchor's page or else inside the container.
class DropdownMenuContainerLayout : public MenuContainerLayoutBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DropdownMenuContainerLayout(QQuickItem* parent = nullptr);

protected:
    QRectF PlaceMenu(QSizeF menu, const QRectF& anchor) const override;
};

/// A menu at a corner of its anchor, or to the left of it.
class ContextMenuContainerLayout : public MenuContainerLayoutBase {
    Q_OBJECT
    QML_ELEMENT
    /// `MenuPositioning` values, the preferred one first.
    Q_PROPERTY(QVariantList preferredPositionings MEMBER preferredPositionings_ NOTIFY preferredPositioningsChanged)

public:
    explicit ContextMenuContainerLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void preferredPositioningsChanged();

protected:
    QRectF PlaceMenu(QSizeF menu, const QRectF& anchor) const override;

private:
    QVariantList preferredPositionings_;
};

/// A sub-menu beside its anchor, which is an item of a context menu and still gets the presses on it.
class SecondLevelContextMenuContainerLayout : public MenuContainerLayoutBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SecondLevelContextMenuContainerLayout(QQuickItem* parent = nullptr);

protected:
    QRectF PlaceMenu(QSizeF menu, const QRectF& anchor) const override;
};

} // namespace Korvid
