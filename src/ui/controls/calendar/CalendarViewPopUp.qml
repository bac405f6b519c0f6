import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The frame of a calendar in a popup menu, with its two buttons. It has no behaviour of its own.
Item {
    objectName: "calendar"
    implicitWidth: 400
    implicitHeight: 400

    Row {
        spacing: Spacing.Gap6

        TextButtonPositive { text: Texts.general("Ok") }
        TextButtonPositive { text: Texts.general("CalendarCancel") }
    }
}
