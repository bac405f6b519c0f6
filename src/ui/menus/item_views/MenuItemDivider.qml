import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// The line above every row of a menu but the first. Its row keeps its height of 1 while it is hidden.
Item {
    property bool shown
    property alias color: line.color

    implicitHeight: 1

    Rectangle {
        id: line

        anchors.fill: parent
        visible: parent.shown
    }
}
