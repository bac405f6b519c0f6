pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// The more menu of large screens: a dark panel that slides in from the left beside the main menu, below the title
// bar, and ends in the package's logo if its theme has one.
PopupView {
    id: root

    required property MoreMenuSpaciousView viewModel
    readonly property MoreMenuSpaciousViewModel menu: viewModel.Menu

    objectName: "popupMenu"
    popup: viewModel
    Accessible.name: root.menu.AccessibleName
    arrowsMoveFocus: true
    animation: root.menu.MoveAnimation

    Rectangle {
        id: panel

        x: root.menu.PopupMenuMargin.left
        y: root.menu.PopupMenuMargin.top
        width: 335
        height: root.height - y
        radius: 7
        color: Theme.Neutral_IntensityX900 // dark in both themes, like the main menu beside it
        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.menu.AccessibleName

        // Only the corner at the top right is round.
        Rectangle {
            width: parent.width - parent.radius
            height: parent.height
            color: parent.color
        }

        Rectangle {
            y: parent.radius
            width: parent.width
            height: parent.height - parent.radius
            color: parent.color
        }

        Text {
            objectName: "popupMenu:id"
            text: root.menu.MenuAutomationId
            font.pixelSize: 1
            color: "transparent"
        }

        AppScrollView {
            x: 16
            y: 16
            width: parent.width - 32
            height: logo.y - y
            clip: true

            Column {
                id: list

                Repeater {
                    model: root.menu.MenuItems

                    ViewHost { width: list.width }
                }
            }
        }

        MenuLogoArea {
            id: logo

            objectName: "logoArea"
            y: parent.height - height
            width: parent.width
            height: visible ? config.LogoAreaHeight + root.menu.LogoAreaHeightPadding.bottom : 0
            visible: root.menu.IsMoreMenuLogoConfigDefined
            config: root.menu.LogoConfig
            backdrop: panel.color
        }

        // Above the rows, which would take any button.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: root.viewModel.HandleBackButton()
        }
    }
}
