import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A thin, faint white line that separates things side by side on a dark ground, with room above and below it.
Item {
    implicitWidth: 1
    implicitHeight: 16 + 36 + 16

    Rectangle {
        objectName: "line"
        y: 16
        width: 1
        height: 36
        color: "white"
        opacity: 0.2
    }
}
