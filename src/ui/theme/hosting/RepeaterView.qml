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
    // Runs with the view-model whose registered view was tapped.
    property ICommand itemClickCommand

    signal itemCreated(view: Item, model: QtObject)

    visible: repeater.count > 0
    spacing: 6

    Repeater {
        id: repeater

        model: root.itemsSource
        onItemAdded: (index, item) => root.itemCreated(item, root.itemsSource.At(index))

        ViewHost {
            id: host

            width: root.width
            variant: root.variant

            ItemTapHandler { command: root.itemClickCommand; item: host.viewModel }
        }
    }
}
