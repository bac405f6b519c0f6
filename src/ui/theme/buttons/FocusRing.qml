import QtQuick
import Tambrel.Theme

// Marks `item` as having the keyboard while the user works with the keys, and never after a tap. It alone decides
// when it shows, the same way for every control: `FocusRing { item: control }`; a caller that must hide it at times
// gives it a null item meanwhile.
Rectangle {
    required property Item item

    anchors.fill: parent
    radius: 4
    color: Theme.Transparent
    border.width: 2
    border.color: Theme.Primary_Intensity600
    visible: Boolean(item?.activeFocus) && KeyboardUse.isOn
}
