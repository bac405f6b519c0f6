pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Pages
import Tambrel.Theme

// The filter menu of large screens: a white panel that hangs from the bottom of the list header across the page, one
// row of 60 per option with a line below it, the current option on the brand's lightest tint. A press beside the
// panel closes it.
PopupView {
    id: root

    required property ListPageActions viewModel
    readonly property PopupMenuViewModelBase menu: viewModel.Menu

    objectName: "popupMenu"
    popup: viewModel
    Accessible.name: root.menu?.AccessibleName ?? ""
    arrowsMoveFocus: true
    animation: PopupAnimation.Fade
    enterDuration: 300
    exitDuration: 300
    backgroundColor: "transparent"

    ShadowContentView {
        id: panel

        objectName: "MenuPopup"
        x: root.viewModel.Spacing.left
        y: root.viewModel.Spacing.top
        width: Math.max(0, root.width - x - root.viewModel.Spacing.right)
        height: Math.min(rows.implicitHeight, Math.max(0, root.height - y - root.viewModel.Spacing.bottom))
        elevation: 16
        color: Theme.General_IntensityWhiteX1
        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.Accessible.name

        // Tells the level of the menu to automation.
        Text {
            objectName: "popupMenu:id"
            text: root.menu?.MenuAutomationId ?? ""
            font.pixelSize: 1
            color: "transparent"
        }

        AppScrollView {
            anchors.fill: parent
            clip: true

            Column {
                id: rows

                width: panel.width
                spacing: 0

                Repeater {
                    model: root.menu?.MenuItems ?? null

                    ViewHost {
                        width: rows.width
                        viewTemplate: Column {
                            id: row

                            required property PopupMenuItemViewModelBase viewModel
                            // Tells the menu that a row of it was tapped.
                            readonly property int menuAnchorKind: MenuAnchorKind.ListItem

                            width: rows.width
                            height: 60

                            SimpleButton {
                                id: button

                                objectName: row.viewModel.Id
                                width: row.width
                                height: row.height - separator.height
                                leftPadding: Spacing.Gap16
                                topPadding: Spacing.Gap20
                                rightPadding: Spacing.Gap16
                                bottomPadding: Spacing.Gap21
                                text: row.viewModel.Caption?.Text ?? ""
                                font.pixelSize: Device.ButtonText
                                normalTextColor: Theme.Primary_Intensity400
                                mouseoverTextColor: Theme.Primary_Intensity400
                                pressedTextColor: Theme.Primary_Intensity400
                                normalBackgroundColor: row.viewModel.IsSelected ? Theme.Primary_Intensity10 : "transparent"
                                mouseoverBackgroundColor: Theme.Neutral_Intensity100
                                pressedBackgroundColor: Theme.Neutral_Intensity200
                                Accessible.selected: row.viewModel.IsSelected
                                command: row.viewModel.Command
                                commandParameter: row
                                Tracking.track: true

                                contentItem: AppLabel {
                                    text: button.text
                                    color: button.textColor
                                    font: button.font
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                }
                            }

                            Rectangle {
                                id: separator

                                width: row.width
                                height: 1
                                color: Theme.Neutral_Intensity300
                            }
                        }
                    }
                }
            }
        }
    }
}
