import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// Clear, the sign toggle, Cancel and Done for the edit that has the focus, which no tap on a button here takes from
// it. Tab from the edit's input comes onto the buttons, and goes on from the last to what follows the input, which may
// be a button of what the toolbar stands in for, such as the footer that it covers. Its buttons and lines are files of
// their own, not inline components, which the engine's disk cache refused at every start.
Item {
    id: root

    required property EditToolbarViewModel viewModel
    // What the toolbar covers while it shows, hidden meanwhile.
    property Item standsInFor
    // False once its edit has ended, while it is still on its way out: the keyboard on its buttons goes on at once.
    property bool isInUse: true
    // While Tab has brought the keyboard onto its buttons.
    readonly property alias holdsKeys: keyboard.holdsKeys

    objectName: "editToolbar"
    implicitHeight: viewModel.IsToolbarVisible ? bar.height : 0
    Accessible.role: Accessible.ToolBar

    EditToolbarKeyboard {
        id: keyboard

        toolbar: root
        standsInFor: root.standsInFor
        active: root.visible && root.enabled && bar.visible && root.isInUse
    }

    Rectangle {
        id: bar

        // What is left for Cancel and Done.
        readonly property real sharedWidth: width - 1 - (clear.visible ? clear.width + 1 : 0)
                                            - (toggle.visible ? toggle.width + 1 : 0)

        width: root.width
        height: 48
        visible: root.viewModel.IsToolbarVisible
        color: Theme.General_IntensityWhiteX1

        EditToolbarLine { width: bar.width; height: 1 }

        Row {
            y: 1

            EditToolbarButton {
                id: clear

                objectName: "clear"
                width: 50
                visible: root.viewModel.IsClearButtonVisible
                primaryImageSource: Icon.Clear
                size: Device.Icon20
                svgFillColor: Theme.Danger_Intensity400
                svgDisabledFillColor: Theme.Danger_Intensity200
                tapCommand: root.viewModel.ClearButtonClickedCommand
                Accessible.name: Texts.general("Accessible_ClearEntry")
            }

            EditToolbarLine { visible: clear.visible }

            EditToolbarButton {
                id: toggle

                objectName: "toggle"
                width: 50
                visible: root.viewModel.IsToggleVisible
                primaryImageSource: Icon.PlusMinus
                size: Device.Icon20
                tapCommand: root.viewModel.ToggleButtonClickedCommand
                Accessible.name: Texts.general("Accessible_ToggleSign")
            }

            EditToolbarLine { visible: toggle.visible }

            EditToolbarButton {
                id: cancel

                objectName: "cancel"
                width: Math.floor(bar.sharedWidth / 2)
                caption: Texts.general("Cancel")
                tapCommand: root.viewModel.CancelButtonClickedCommand
            }

            EditToolbarLine {}

            EditToolbarButton {
                objectName: "done"
                width: bar.sharedWidth - cancel.width
                caption: Texts.general("Done")
                svgFillColor: Theme.Positive_Intensity400
                svgDisabledFillColor: Theme.Neutral_Intensity600
                tapCommand: root.viewModel.DoneButtonClickedCommand
            }
        }
    }
}
