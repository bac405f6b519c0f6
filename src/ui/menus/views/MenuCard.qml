pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Menus
import Tambrel.Theme

// One level of a context menu: its rows on a card that scrolls when the window is too low for it.
Rectangle {
    id: root

    property ObjectListModel items
    property real bottomPadding
    // What a screen reader calls this level: the name of what opened it.
    property string name
    // Runs for the mouse's back button, which the rows leave alone.
    signal backClicked

    // The widest row's own width; the rows themselves are as wide as the card.
    readonly property real rowsWidth: {
        let widest = 0;
        for (let index = 0; index < rows.count; ++index)
            widest = Math.max(widest, rows.itemAt(index)?.implicitWidth ?? 0);
        return widest;
    }

    implicitWidth: rowsWidth + 16
    implicitHeight: 4 + column.implicitHeight + bottomPadding
    radius: 8
    color: Theme.General_IntensityWhiteX1 // the surface of cards: white in the light theme, dark in the dark one
    border.width: 1
    border.color: Theme.General_IntensityOutline // a shadow hardly shows on a dark page
    Accessible.role: Accessible.PopupMenu
    Accessible.name: root.name

    Shadow { elevation: 8; radius: 8 }

    AppScrollView {
        x: 8
        y: 4
        width: root.width - 16
        height: root.height - 4 - root.bottomPadding
        clip: true

        Column {
            id: column

            Repeater {
                id: rows

                model: root.items

                ViewHost {
                    width: column.width
                    variant: "context"
                }
            }
        }
    }

    // Above the rows, which would take any button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: root.backClicked()
    }
}
