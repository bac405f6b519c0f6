pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A small read-only table: the captions, a line, and the data lines, in as many columns as the width has room for.
// Its view-model reads as null while the element that holds it goes.
Column {
    id: root

    required property TableControlViewModel viewModel

    // The width of `span` columns from `column` on, with the spacing between those that show.
    function spanWidth(column: int, span: int): real {
        const widths = viewModel?.ColumnWidths ?? [];
        let width = 0;
        for (let index = column; index < Math.min(column + span, widths.length); ++index) {
            if (widths[index] > 0)
                width += (width > 0 ? 6 : 0) + widths[index];
        }
        return width;
    }

    objectName: viewModel?.Id ?? ""
    Accessible.role: Accessible.Table
    // The view-model decides from this which columns show.
    onWidthChanged: if (viewModel) viewModel.Width = width
    onViewModelChanged: if (viewModel) viewModel.Width = width

    // The height of a line of cells.
    AppLabel {
        id: sample

        topPadding: Spacing.Gap6
        text: "X"
        visible: false
    }

    Repeater {
        model: root.viewModel?.Lines ?? []

        Item {
            id: line

            required property var modelData

            width: root.width
            implicitHeight: modelData.isSeparator ? 7 : sample.implicitHeight

            Rectangle {
                y: 4
                width: root.spanWidth(0, line.modelData.cells[0].span)
                height: 1
                color: Theme.Neutral_Intensity600
                visible: line.modelData.isSeparator
            }

            Repeater {
                model: line.modelData.isSeparator ? [] : line.modelData.cells

                AppLabel {
                    required property var modelData

                    objectName: modelData.id
                    x: root.viewModel?.ColumnStarts[modelData.column] ?? 0
                    width: root.spanWidth(modelData.column, modelData.span)
                    topPadding: Spacing.Gap6
                    text: modelData.value ?? ""
                    color: Theme.Color(modelData.textColor)
                    horizontalAlignment: modelData.textAlignment
                    visible: width > 0
                }
            }
        }
    }
}
