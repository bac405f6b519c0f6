import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The frame of an element in a list with lines: the element, 15 of space, a line, and 15 of space below it.
Rectangle {
    id: root

    property real padding: Spacing.Gap16
    readonly property Component tagsAreaOverlay: Rectangle {
        width: 32
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00ffffff" }
            GradientStop { position: 0.6; color: Theme.General_IntensityWhiteX1 }
        }
    }
    default property alias content: holder.data

    objectName: "elementWithLineContainer"
    clip: true
    color: Theme.General_IntensityWhiteX1
    implicitHeight: holder.implicitHeight + 15 + line.height + 15

    Item {
        id: holder

        readonly property Item child: children.length > 0 ? children[0] : null

        x: root.padding
        width: root.width - 2 * root.padding
        height: implicitHeight
        implicitHeight: child?.implicitHeight ?? 0
    }

    Rectangle {
        id: line

        objectName: "separator"
        x: root.padding
        y: holder.height + 15
        width: holder.width
        height: 1
        color: Theme.Neutral_Intensity300
    }
}
