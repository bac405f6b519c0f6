pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// One view for each view-model of a list, one below the other; hidden while the list is empty. For any other
// arrangement, put a Repeater into that layout.
Column {
    id: root

    property ObjectListModel itemsSource
    // By default each item's registered view, in this `variant`.
    property alias itemTemplate: repeater.delegate
    property string variant
    // Runs with the view-model whose view was tapped.
    property ICommand itemClickCommand

    signal itemCreated(view: Item, model: QtObject)

    // Null between the rows.
    function viewModelAt(position: point): QtObject {
        const view = childAt(position.x, position.y);
        for (let index = 0; view && index < repeater.count; ++index) {
            if (repeater.itemAt(index) === view)
                return itemsSource.At(index);
        }
        return null;
    }

    visible: repeater.count > 0
    spacing: Spacing.Gap6

    // One for all rows, whichever template made them.
    ItemTapHandler {
        command: root.itemClickCommand
        onPressedChanged: {
            if (pressed)
                item = root.viewModelAt(point.position);
        }
    }

    Repeater {
        id: repeater

        model: root.itemsSource
        onItemAdded: (index, item) => root.itemCreated(item, root.itemsSource.At(index))

        ViewHost { width: root.width; variant: root.variant }
    }
}
