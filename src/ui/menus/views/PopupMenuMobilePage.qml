pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// The bottom sheet of small screens: a card with round top corners over the dimmed page, with the more menu's logo,
// an element card, the rows, and the "Close" button beside an optional action button. Only the element and the rows
// scroll.
PopupView {
    id: root

    required property PopupMenuMobileView viewModel
    readonly property PopupMenuMobileViewModel menu: viewModel.Menu

    objectName: "popupMenu"
    popup: viewModel
    Accessible.name: root.menu.AccessibleName
    arrowsMoveFocus: true
    animation: PopupAnimation.MoveFromBottom

    Rectangle {
        id: sheet

        // The upper corners are round; the lower ones lie below the window's edge.
        readonly property real cornerRadius: 10

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: root.menu.PopupMenuMargin.top
        anchors.bottomMargin: root.menu.PopupMenuMargin.bottom - cornerRadius
        height: Math.min(content.naturalHeight, root.height - root.menu.PopupMenuMargin.top) + cornerRadius
        radius: cornerRadius
        color: Theme.Color(root.menu.MenuBackgroundColor)
        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.menu.AccessibleName

        // Tells the level of the menu to automation.
        Text {
            objectName: "popupMenu:id"
            text: root.menu.MenuAutomationId
            font.pixelSize: 1
            color: "transparent"
        }

        Item {
            id: content

            readonly property real listTop: logo.visible && logo.height > 0 ? logo.height : 16
            readonly property real naturalHeight: listTop + list.implicitHeight + buttons.height

            width: parent.width
            height: parent.height - parent.cornerRadius

            MenuLogoArea {
                id: logo

                objectName: "logoArea"
                width: parent.width
                height: config.LogoAreaHeight
                // Without a logo in the theme it has no height.
                visible: root.menu.IsMoreMenu
                config: root.menu.LogoConfig
                backdrop: Theme.Color(root.menu.MenuBackgroundColor)
            }

            AppScrollView {
                x: 16
                y: content.listTop
                width: parent.width - 32
                height: parent.height - y - buttons.height
                clip: true

                Column {
                    id: list

                    ViewHost {
                        width: list.width
                        viewModel: root.menu.ElementViewModel
                    }

                    Repeater {
                        model: root.menu.MenuItems

                        ViewHost { width: list.width }
                    }
                }
            }

            Item {
                id: buttons

                readonly property real buttonWidth: (width - 16) / 2

                x: (parent.width - width) / 2
                y: parent.height - height
                width: Math.min(600, parent.width - 32)
                height: 5 + root.menu.ButtonHeight + 8

                TextButtonPositive {
                    objectName: "closeButton"
                    y: 5
                    width: root.menu.CloseButtonColumnSpan === 3 ? parent.width : parent.buttonWidth
                    height: root.menu.ButtonHeight
                    visible: root.menu.CloseCommand !== null
                    text: Texts.general("ButtonClose")
                    buttonStyle: ButtonStyle.ButtonContainedNeutral
                    backgroundColor: Theme.Neutral_Intensity200
                    textColor: Theme.General_IntensityBlackX1
                    font.pixelSize: Device.ButtonText
                    font.family: Fonts.Bold
                    command: root.menu.CloseCommand
                    Tracking.track: true
                }

                TextButtonPositive {
                    objectName: "actionButton"
                    x: parent.width - width
                    y: 5
                    width: parent.buttonWidth
                    height: root.menu.ButtonHeight
                    visible: root.menu.ActionButtonCommand !== null
                    text: root.menu.ActionButtonText
                    buttonStyle: ButtonStyle.ButtonContainedPrimary
                    font.pixelSize: Device.ButtonText
                    font.family: Fonts.Bold
                    mode: root.menu.PrimaryButton.Mode
                    primaryColorNormal: root.menu.PrimaryButton.PrimaryColorNormal
                    primaryColorMouseover: root.menu.PrimaryButton.PrimaryColorMouseover
                    primaryColorPress: root.menu.PrimaryButton.PrimaryColorPress
                    primaryColorDisabled: root.menu.PrimaryButton.PrimaryColorDisabled
                    secondaryColor: root.menu.PrimaryButton.SecondaryColor
                    command: root.menu.ActionButtonCommand
                    Tracking.track: true
                }
            }
        }

        // Above the rows, which would take any button.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: root.viewModel.HandleBackButton()
        }
    }
}
