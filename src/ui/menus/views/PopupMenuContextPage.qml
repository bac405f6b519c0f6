import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// A menu beside what opened it, with a second level beside one of its rows. The page stays visible and gets the
// presses beside the menus, which close them.
PopupView {
    id: root

    required property PopupMenuContextView viewModel
    readonly property PopupMenuContextViewModel menu: viewModel.Menu

    objectName: "popupMenu"
    popup: viewModel
    Accessible.name: root.menu.AccessibleName
    arrowsMoveFocus: true
    animation: PopupAnimation.None
    backgroundInputTransparent: true

    ContextMenuContainerLayout {
        id: firstLevel

        objectName: "firstLevelMenu"
        width: root.width
        height: root.height
        anchorBounds: root.menu.AnchorBounds
        preferredPositionings: root.menu.PreferredPositionings
        minWidth: 112
        maxWidth: 312
        onCloseRequested: root.viewModel.OnMenuContainerCloseRequested(true, false)

        MenuCard {
            name: root.menu.AccessibleName
            items: root.menu.MenuItems
            bottomPadding: Spacing.Gap8
            onBackClicked: root.viewModel.HandleBackButton()
        }
    }

    SecondLevelContextMenuContainerLayout {
        objectName: "subMenu"
        width: root.width
        height: root.height
        visible: root.menu.IsSubMenuVisible
        anchorBounds: root.menu.SecondAnchorBounds
        minWidth: 112
        maxWidth: 312
        onCloseRequested: point => root.viewModel.OnMenuContainerCloseRequested(false, firstLevel.IsInMenu(point))

        MenuCard {
            name: root.menu.SecondAccessibleName
            items: root.menu.SecondMenuItems
            onBackClicked: root.viewModel.HandleBackButton()
        }
    }
}
