pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// A month to pick a day from. Its title leads to the months and then to the years.
PickerFlyout {
    id: root

    readonly property CalendarCursor cursor: CalendarCursor {}
    readonly property int cellSize: Math.round(Device.Body1 * 2.85)
    readonly property var cells: cursor.cells

    signal picked(date: string)

    function choose(date: string) {
        if (!cursor.showsDays) {
            cursor.ZoomInto(date);
            return;
        }
        close();
        picked(date);
    }

    function handleKey(key: int): bool {
        switch (key) {
        case Qt.Key_Left: cursor.MoveByCells(-1); break;
        case Qt.Key_Right: cursor.MoveByCells(1); break;
        case Qt.Key_Up: cursor.MoveByCells(-grid.columns); break;
        case Qt.Key_Down: cursor.MoveByCells(grid.columns); break;
        case Qt.Key_PageUp: cursor.MoveByPages(-1); break;
        case Qt.Key_PageDown: cursor.MoveByPages(1); break;
        case Qt.Key_Return: case Qt.Key_Enter: case Qt.Key_Space: choose(cursor.date); break;
        default: return false;
        }
        return true;
    }

    contentWidth: 7 * cellSize
    contentHeight: 8 * cellSize
    onAboutToShow: grid.focus = true

    PickerButton {
        objectName: "calendarTitle"
        height: root.cellSize
        text: root.cursor.title
        font.family: Fonts.Bold
        onClicked: root.cursor.ZoomOut()
    }
    PickerButton {
        objectName: "calendarPrevious"
        x: 5 * root.cellSize
        width: root.cellSize
        height: root.cellSize
        source: Icon.ChevronLeft
        onClicked: root.cursor.MoveByPages(-1)
    }
    PickerButton {
        objectName: "calendarNext"
        x: 6 * root.cellSize
        width: root.cellSize
        height: root.cellSize
        source: Icon.ChevronRight
        onClicked: root.cursor.MoveByPages(1)
    }

    Row {
        y: root.cellSize
        visible: root.cursor.showsDays

        Repeater {
            model: root.cursor.weekdays

            AppLabel {
                required property string modelData

                width: root.cellSize
                height: root.cellSize
                text: modelData
                color: Theme.Neutral_Intensity700
                font.pixelSize: Device.Caption
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Grid {
        id: grid

        objectName: "calendarCells"
        y: (root.cursor.showsDays ? 2 : 1) * root.cellSize
        columns: root.cursor.showsDays ? 7 : 3
        activeFocusOnTab: true
        Keys.onPressed: event => { event.accepted = root.handleKey(event.key); }

        Repeater {
            // By count, so that turning a page keeps the buttons.
            model: 42

            PickerButton {
                id: button

                required property int index
                readonly property var cell: root.cells[index] ?? {}

                objectName: cell.date ?? ""
                width: Math.floor(7 * root.cellSize / grid.columns)
                height: root.cursor.showsDays ? root.cellSize : Math.floor(7 * root.cellSize / 4)
                radius: root.cursor.showsDays ? height / 2 : 8
                padding: 0
                focusPolicy: Qt.NoFocus
                visible: index < root.cells.length
                isEnabled: cell.isAllowed ?? false
                text: cell.text ?? ""
                isSelected: cell.isSelected ?? false
                font.family: cell.isToday ? Fonts.Bold : Fonts.Medium
                color: isSelected ? Theme.General_IntensityWhite
                     : cell.isToday ? Theme.Primary_Intensity600
                     : cell.isOnPage ? Theme.Neutral_Intensity900 : Theme.Neutral_Intensity600
                onClicked: {
                    if (isActive)
                        root.choose(cell.date);
                }

                Rectangle {
                    anchors.fill: parent
                    visible: Boolean(button.cell.isToday)
                    radius: button.radius
                    color: Theme.Transparent
                    border.width: 1
                    border.color: Theme.Primary_Intensity600
                }
                // The grid has the keyboard, and the cursor is on this day.
                FocusRing {
                    item: button.cell.isCursor ? grid : null
                    radius: button.radius
                }
            }
        }
    }
}
