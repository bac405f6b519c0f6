import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// An on/off switch: `BaseSwitch { isOn: viewModel.IsOn; onToggled: viewModel.IsOn = isOn }`.
T.Switch {
    id: root

    property alias isOn: root.checked

    implicitWidth: 44 + leftPadding + rightPadding
    implicitHeight: 22 + topPadding + bottomPadding
    padding: Spacing.Gap4
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        anchors.centerIn: parent
        width: 44
        height: 22
        radius: height / 2
        color: Theme.General_IntensityBlack
        border.width: 1
        border.color: Theme.Neutral_Intensity600

        Rectangle {
            objectName: "thumb"
            x: 4 + root.visualPosition * (parent.width - width - 8)
            y: 4
            width: 14
            height: 14
            radius: 7
            scale: hover.hovered && root.enabled ? 8 / 7 : 1
            color: root.checked ? Theme.General_IntensityWhite : Theme.Neutral_Intensity600

            Behavior on x {
                enabled: !root.down

                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }

    MouseHover { id: hover }
    FocusRing { item: root; radius: height / 2 }
}
