import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// A long text that wraps in an auto-sized row of a grid inside a frame 280 wide: nothing of it is cut.
Item {
    Rectangle {
        objectName: "gridBugFrame"
        anchors.centerIn: parent
        width: 280
        height: grid.implicitHeight + 32
        radius: 4
        color: "aqua"

        Grid {
            id: grid

            x: 16
            y: 16
            width: parent.width - 32
            columns: 1

            Rectangle {
                width: grid.width
                height: rows.implicitHeight
                color: "chocolate"

                Column {
                    id: rows

                    width: parent.width

                    FullTextLabel { width: parent.width; text: "Title" }

                    FullTextLabel {
                        objectName: "longText"
                        width: parent.width
                        text: "Message ".repeat(29)
                    }

                    Row {
                        width: parent.width

                        FullTextLabel { width: parent.width / 2; text: "fegsdgrgg" }
                        FullTextLabel { width: parent.width / 2; text: "sdgsgdgdggdg" }
                    }
                }
            }
        }
    }
}
