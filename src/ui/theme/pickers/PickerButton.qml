import QtQuick
import Tambrel.Theme

// A flat button inside a picker, with a text or an icon.
StyledButton {
    id: root

    property string source
    property bool isSelected
    property color color: isSelected ? Theme.General_IntensityWhite : Theme.Neutral_Intensity900
    property real radius: 4
    property int horizontalAlignment: Text.AlignHCenter

    padding: Spacing.Gap8
    font.family: Fonts.Medium
    font.pixelSize: Device.Body1
    opacity: isActive ? 1 : 0.35

    background: Rectangle {
        radius: root.radius
        color: root.isSelected ? Theme.Primary_Intensity500
                               : Qt.alpha(Theme.Neutral_Intensity900, root.down ? 0.16 : root.isMouseOver ? 0.08 : 0)
    }
    contentItem: AppLabel {
        text: root.text
        font: root.font
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    AppIcon { anchors.centerIn: parent; visible: source !== ""; source: root.source; size: Device.Icon20 }
    FocusRing { item: root; radius: root.radius }
}
