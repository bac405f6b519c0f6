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

    // The list whose first views have been made, so that each view added from now on follows a change of it.
    property QtObject followedSource
    property bool isComplete

    // For a view that a change of the list adds, not for those made when a list is given.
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
    // A list given at the start has its views by now.
    Component.onCompleted: {
        isComplete = true;
        followedSource = itemsSource;
    }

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
        // The repeater makes a new list's views before it says that its model changed.
        onModelChanged: root.followedSource = root.isComplete ? root.itemsSource : null
        onItemAdded: (index, item) => {
            if (root.followedSource && root.followedSource === root.itemsSource)
                root.itemCreated(item, root.itemsSource.At(index));
        }

        ViewHost { width: root.width; variant: root.variant }
    }
}
