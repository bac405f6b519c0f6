#pragma once

#include "framework/observables/ViewProperty.h"
#include "navigation/MenuPositioning.h"
#include "ui/menus/views/PopupMenuViewModelBase.h"

namespace Korvid {

/// A menu beside its anchor, with a second level beside one of its rows. Belongs to the UI thread.
///
/// The second level is shown, hidden with its rows kept, shown again, or replaced by that of another row.
class PopupMenuContextViewModel : public PopupMenuViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// MenuPositioning values, the preferred one first; none for the usual order.
    VIEW_PROPERTY(QVariantList, PreferredPositionings, PreferredPositionings, CONSTANT)
    DERIVED_PROPERTY(QRectF, AnchorBounds, anchor_.Bounds)
    STORED_VALUE(MenuAnchor, SecondAnchor)
    /// Where the second level lies: beside its anchor, or where it was when a row of its own replaced it.
    STORED_PROPERTY(QRectF, SecondAnchorBounds)
    /// The second level is named after its row.
    DERIVED_PROPERTY(QString, SecondAccessibleName, SecondAnchor().Name)

public:
    PopupMenuContextViewModel(QString automationId, MenuItemViewModels items, QList<MenuPositioning> positionings,
                              MenuAnchor anchor);

    const MenuAnchor& Anchor() const { return anchor_; }
    QVariantList PreferredPositionings() const;

    /// The second level always has its own order of places, left of its anchor and then right of it. A row of the
    /// second level replaces it in its place, so that no more than two levels show and none covers the first.
    /// `opener` is the entry whose row was tapped, or none.
    void OpenSubMenu(MenuItemViewModels items, MenuAnchor anchor, const MenuItemPtr& opener);
    void HideOrShowSubMenu() { SetIsSubMenuVisible(!IsSubMenuVisible()); }

private:
    QList<MenuPositioning> positionings_;
    MenuAnchor anchor_;
};

} // namespace Korvid
