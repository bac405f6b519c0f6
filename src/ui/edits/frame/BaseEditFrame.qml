import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The rounded area that holds an edit's input under its painted line, and tells the edit while a mouse or a pen is
// over it, or a finger on it.
Rectangle {
    id: root

    // Without one nothing is told.
    property EditViewModelBase editViewModel
    readonly property bool isHovered: hover.hovered || touch.active

    radius: 4
    clip: true
    onIsHoveredChanged: {
        if (root.editViewModel)
            root.editViewModel.IsEditHovered = root.isHovered;
    }

    // A frame that goes, as when the edit turns read-only, leaves no hover behind.
    Component.onDestruction: {
        if (root.isHovered && root.editViewModel)
            root.editViewModel.IsEditHovered = false;
    }

    MouseHover { id: hover }

    // A finger never hovers, so its contact stands for it, and ends as it is lifted. It lies over the input, since a
    // handler beneath would not hear of a touch that the input takes, and only looks on: the touch goes on to the input.
    Item {
        anchors.fill: parent
        z: 1

        PointHandler {
            id: touch
            acceptedDevices: PointerDevice.TouchScreen
        }
    }
}
