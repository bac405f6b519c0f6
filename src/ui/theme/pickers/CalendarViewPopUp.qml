import QtQuick
import Tambrel.Theme

// The frame of a calendar in a popup menu, with its two buttons. It has no behaviour of its own.
Item {
    objectName: "calendar"
    implicitWidth: 400
    implicitHeight: 400

    Row {
        spacing: 6

        PickerButton { text: "OK"; font.family: Fonts.Bold; color: Theme.Primary_Intensity600 }
        PickerButton { text: "CANCEL"; font.family: Fonts.Bold; color: Theme.Primary_Intensity600 }
    }
}
