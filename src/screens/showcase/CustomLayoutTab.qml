import QtQuick
import Tambrel.Grid
import Tambrel.Screens
import Tambrel.Theme

// The responsive grid with nothing in it, in a scroll view: it shows that an empty grid is no error.
Item {
    AppScrollView {
        anchors { fill: parent; leftMargin: 20; topMargin: 35; rightMargin: 20; bottomMargin: 20 }
        padding: 4

        ResponsiveGridLayout {
            objectName: "ResponsiveGridLayout"
            columnSpacing: 5
            rowSpacing: 5
        }
    }
}
