import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The title of one of the showcase's tabs, selected or not in the same colour. The strip puts it into its states.
AppLabel {
    id: root

    required property string modelData

    objectName: "tab:" + modelData
    text: modelData
    color: Theme.General_IntensityBlackX1
    font.family: Fonts.Bold
    font.pixelSize: Device.TabText
    leftPadding: Spacing.Gap12
    topPadding: Spacing.Gap15
    rightPadding: Spacing.Gap12
    bottomPadding: Spacing.Gap16
    Accessible.role: Accessible.PageTab
    Accessible.name: modelData

    // Every title keeps the one colour: only the line beneath marks the selected tab.
    states: [
        State { name: "Selected" },
        State { name: "Deselected" }
    ]
}
