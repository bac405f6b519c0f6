import QtQuick
import Tambrel.Theme

// Marks its parent as having the keyboard: `FocusRing { visible: control.visualFocus }`.
Rectangle {
    anchors.fill: parent
    radius: 4
    color: Theme.Transparent
    border.width: 2
    border.color: Theme.Primary_Intensity600
}
