import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The rounded area that holds an edit's input under its painted line, and tells the edit while a pointer is over it.
Rectangle {
    id: root

    // Without one nothing is told.
    property EditViewModelBase editViewModel

    radius: 4
    clip: true

    // A frame that goes, as when the edit turns read-only, leaves no hover behind.
    Component.onDestruction: {
        if (hover.hovered && root.editViewModel)
            root.editViewModel.IsEditHovered = false;
    }

    MouseHover {
        id: hover
        onHoveredChanged: {
            if (root.editViewModel)
                root.editViewModel.IsEditHovered = hover.hovered;
        }
    }
}
