import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A frame around one child that is never smaller than `minSize` either way, and a circle or a pill if it is circular:
// `MinSizeFrame { isCircular: true; padding: 6; AppLabel { text: "NG" } }`. The child is centred.
Rectangle {
    id: root

    property real minSize: 40
    property bool isCircular
    property real padding
    default property alias content: holder.data

    implicitWidth: Math.max(holder.implicitWidth + 2 * padding, minSize)
    implicitHeight: Math.max(holder.implicitHeight + 2 * padding, minSize)
    radius: isCircular ? Math.max(Math.min(width, height) / 2, 0) : 0

    Item {
        id: holder

        readonly property Item child: children.length > 0 ? children[0] : null

        anchors.centerIn: parent
        implicitWidth: child?.implicitWidth ?? 0
        implicitHeight: child?.implicitHeight ?? 0
        width: Math.min(implicitWidth, root.width - 2 * root.padding)
        height: Math.min(implicitHeight, root.height - 2 * root.padding)
    }
}
