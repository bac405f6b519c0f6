import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The plain frame of an element: only the sides' padding, on the page's own background.
Item {
    id: root

    // Between the sides and the element; 0 for an element that asks for no padding.
    property real padding: Spacing.Gap16
    // The end of a row of tags that do not fit fades into the page.
    readonly property Component tagsAreaOverlay: Rectangle {
        width: 32
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00ffffff" }
            GradientStop { position: 0.6; color: Theme.PageTransitionGradientColor }
        }
    }
    default property alias content: holder.data

    objectName: "elementContainer"
    clip: true
    implicitHeight: holder.implicitHeight

    Item {
        id: holder

        readonly property Item child: children.length > 0 ? children[0] : null

        x: root.padding
        width: root.width - 2 * root.padding
        height: root.height
        implicitHeight: child?.implicitHeight ?? 0
    }
}
