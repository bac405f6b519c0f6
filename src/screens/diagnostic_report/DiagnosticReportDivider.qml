import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// The line between the report's sections, with 20 above and below it.
Item {
    width: parent.width
    height: 41

    Rectangle {
        y: 20
        width: parent.width
        height: 1
        color: Theme.Neutral_Intensity300
    }
}
