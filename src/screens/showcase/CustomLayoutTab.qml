import QtQuick
import Tambrel.Grid
import Tambrel.Screens
import Tambrel.Theme

// The responsive grid with nothing in it, in a scroll view: it shows that an empty grid is no error.
Item {
    AppScrollView {
        anchors { fill: parent; leftMargin: Spacing.Gap20; topMargin: Spacing.Gap35; rightMargin: Spacing.Gap20; bottomMargin: Spacing.Gap20 }
        padding: Spacing.Gap4

        ResponsiveGridLayout {
            objectName: "ResponsiveGridLayout"
            columnSpacing: Spacing.Gap5
            rowSpacing: Spacing.Gap5
        }
    }
}
