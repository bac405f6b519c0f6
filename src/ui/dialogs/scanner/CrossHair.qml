pragma ComponentBehavior: Bound
import QtQuick
import Tambrel.Dialogs
import Tambrel.Theme

// The corners around the scan window: an L in each corner of the item.
Item {
    id: root

    property color color: Theme.Neutral_Intensity600
    property int thickness: 4
    property int arm: 40

    Repeater {
        model: 4

        Item {
            id: corner

            required property int index
            readonly property bool right: index % 2 === 1
            readonly property bool bottom: index >= 2

            x: right ? root.width - root.arm : 0
            y: bottom ? root.height - root.arm : 0
            width: root.arm
            height: root.arm

            Rectangle {
                y: corner.bottom ? root.arm - root.thickness : 0
                width: root.arm
                height: root.thickness
                color: root.color
            }
            Rectangle {
                x: corner.right ? root.arm - root.thickness : 0
                width: root.thickness
                height: root.arm
                color: root.color
            }
        }
    }
}
