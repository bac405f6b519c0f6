pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A small read-only table: the captions, a line, and the data lines, in as many columns as the width has room for.
// Only the columns that show have cells, so that a table costs what it shows, however many columns it has.
// Its view-model reads as null while the element that holds it goes.
Item {
    id: root

    required property TableControlViewModel viewModel
    // Every line is one line of body text high.
    readonly property real lineHeight: sample.implicitHeight
    readonly property int lineCount: viewModel?.LineCount ?? 0
    // More cells than a frame has time to make.
    readonly property int manyCells: 500
    // Set while the lines are taken down, to be made again in pieces.
    property bool remaking: false

    objectName: viewModel?.Id ?? ""
    implicitHeight: viewModel ? lineHeight * (1 + lineCount + (viewModel.HasMoreLines ? 1 : 0)) + 7 : 0
    Accessible.role: Accessible.Table
    // The view-model decides from the width which columns show. Columns that come to every line at once would be
    // made there and then, as a card that takes its width after its table's lines are made shows; where that is many
    // cells, the lines are made again instead, a few a frame.
    function takeWidth() {
        if (!viewModel)
            return;
        const added = (viewModel.shownColumnCountAt(width) - viewModel.ShownColumns.Count) * lineCount;
        if (added > manyCells) {
            // A line that goes is deleted later, and would hear of the new columns until then.
            for (let line = 0; line < lines.count; ++line) {
                const cells = (lines.itemAt(line) as Loader)?.item;
                if (cells)
                    cells.table = null;
            }
            remaking = true;
        }
        viewModel.Width = width;
        remaking = false;
    }

    onWidthChanged: takeWidth()
    onViewModelChanged: takeWidth()

    AppLabel {
        id: sample

        topPadding: Spacing.Gap6
        text: "X"
        visible: false
    }

    // Line by line, as the table reads; a line's cells come and go with the columns that show. A table of more cells
    // than a frame has time to make comes in a line or so a frame.
    Repeater {
        id: lines

        model: root.remaking ? 0 : 1 + root.lineCount

        Loader {
            id: tableLine

            required property int index

            y: index === 0 ? 0 : root.lineHeight * index + 7
            width: root.width
            height: root.lineHeight
            asynchronous: (root.viewModel?.ShownColumns.Count ?? 0) * root.lineCount > root.manyCells
            // By its address and with its table from the start, so that a loader in pieces can make it with its cells.
            Component.onCompleted: setSource(Qt.resolvedUrl("TableLineCells.qml"),
                                             { table: root.viewModel, line: tableLine.index })

            Binding {
                target: tableLine.item
                property: "table"
                value: root.viewModel
                when: tableLine.item !== null
            }
        }
    }

    Rectangle {
        y: root.lineHeight + 4
        width: root.viewModel?.ShownWidth ?? 0
        height: 1
        color: Theme.Neutral_Intensity600
    }

    AppLabel {
        objectName: "additionalRow"
        y: root.lineHeight * (1 + root.lineCount) + 7
        width: root.viewModel?.ShownWidth ?? 0
        topPadding: Spacing.Gap6
        text: "..."
        visible: root.viewModel?.HasMoreLines ?? false
    }
}
