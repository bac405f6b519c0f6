import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A one-line label whose background fades to `hoverColor` under the mouse and back to `restColor`, from wherever the
// last fade had got to. An option that can be selected binds `restColor` to its selection colour. The hover colour
// follows the theme as every colour does: one taken once from the theme that the label was made in would show a light
// theme's grey in a dark one.
AppLabel {
    id: root

    property color restColor: "transparent"
    property color hoverColor: Theme.Neutral_Intensity200
    readonly property bool isMouseOver: hover.hovered
    readonly property alias currentBackgroundColor: background.color

    Rectangle {
        id: background

        objectName: root.objectName ? root.objectName + ".background" : ""
        z: -1
        anchors.fill: parent
        color: root.isMouseOver ? root.hoverColor : root.restColor

        Behavior on color {
            ColorAnimation { duration: 150 }
        }
    }

    MouseHover {
        id: hover
    }
}
