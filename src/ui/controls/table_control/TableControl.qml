import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A small read-only table: the captions, a line, and the data lines, in as many columns as the width has room for.
// Only the columns that show have cells, so that a table costs what it shows, however many columns it has.
// Its view-model reads as null while the element that holds it goes. Its components are not bound to it, as a loader that
// makes one of them in pieces cannot make a bound one.
Item {
    id: root

    required property TableControlViewModel viewModel
    // Every line is one line of body text high.
    readonly property real lineHeight: sample.implicitHeight
    readonly property int lineCount: viewModel?.LineCount ?? 0

    objectName: viewModel?.Id ?? ""
    implicitHeight: viewModel ? lineHeight * (1 + lineCount + (viewModel.HasMoreLines ? 1 : 0)) + 7 : 0
    Accessible.role: Accessible.Table
    // The view-model decides from this which columns show.
    onWidthChanged: if (viewModel) viewModel.Width = width
    onViewModelChanged: if (viewModel) viewModel.Width = width

    AppLabel {
        id: sample

        topPadding: Spacing.Gap6
        text: "X"
        visible: false
    }

    // Line by line, as the table reads; a line's cells come and go with the columns that show. A table of more cells
    // than a frame has time to make comes in a line or so a frame.
    Repeater {
        model: 1 + root.lineCount

        Loader {
            id: tableLine

            required property int index

            y: index === 0 ? 0 : root.lineHeight * index + 7
            width: root.width
            height: root.lineHeight
            asynchronous: (root.viewModel?.ShownColumns.Count ?? 0) * root.lineCount > 500
            sourceComponent: Item {
                Repeater {
                    model: root.viewModel?.ShownColumns ?? null

                    // A table's cells are its most numerous items, and a host for each doubled what each costs; a
                    // cell reads its column as one that may be null.
                    // qml-delegates: a host per cell doubles the cost of a large table.
                    AppLabel {
                        required property TableColumnViewModel viewModel
                        readonly property var cell: viewModel?.cellAt(tableLine.index) ?? ({})

                        objectName: cell.id ?? ""
                        x: viewModel?.X ?? 0
                        width: viewModel?.Width ?? 0
                        topPadding: Spacing.Gap6
                        // What the width can show of it is enough to cut it where it would.
                        text: (cell.value ?? "").substring(0, viewModel?.ShownLength ?? 0)
                        color: Theme.Color(cell.textColor ?? 0)
                        horizontalAlignment: cell.textAlignment ?? Text.AlignLeft
                    }
                }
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
