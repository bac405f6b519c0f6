pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The cells of one line of a table, one in each column that shows.
Item {
    id: root

    property TableControlViewModel table
    // 0 for the captions, then the data lines from 1 on.
    property int line

    // At most `length` code units of `text`. A cut text ends in an ellipsis of its own: where its glyphs are made of
    // many code units each (letters with marks above and below), what is left of it may fit the width, and would then
    // read as the whole text.
    function cut(text: string, length: int): string {
        if (text.length <= length)
            return text;
        if (length <= 0)
            return "";
        const code = text.charCodeAt(length - 1);
        return text.substring(0, code >= 0xD800 && code < 0xDC00 ? length - 1 : length) + "\u2026";
    }

    Repeater {
        model: root.table?.ShownColumns ?? null

        // A table's cells are its most numerous items, and a host for each doubled what each costs; a cell reads its
        // column as one that may be null.
        // qml-delegates: a host per cell doubles the cost of a large table.
        AppLabel {
            required property TableColumnViewModel viewModel
            readonly property var cell: viewModel?.cellAt(root.line) ?? ({})

            objectName: cell.id ?? ""
            x: viewModel?.X ?? 0
            width: viewModel?.Width ?? 0
            topPadding: Spacing.Gap6
            // What the width can show of it is enough to cut it where it would.
            text: root.cut(cell.value ?? "", viewModel?.ShownLength ?? 0)
            color: Theme.Color(cell.textColor ?? 0)
            horizontalAlignment: cell.textAlignment ?? Text.AlignLeft
        }
    }
}
