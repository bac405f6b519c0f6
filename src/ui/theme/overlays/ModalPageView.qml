import QtQuick
import Tambrel.Theme

// What a modal page lies on: it hides the pages underneath, and rises into place.
OverlayView {
    id: root

    required property ModalPage viewModel
    readonly property real remaining: Math.pow(1 - progress, 3)

    opacity: 1 - remaining
    Keys.onEscapePressed: event => { event.accepted = root.viewModel.HandleBackButton(); }

    InputBarrier { takesBackButton: true; onBackClicked: root.viewModel.HandleBackButton() }

    Rectangle {
        y: Math.round(48 * root.remaining)
        width: root.width
        height: root.height
        color: Theme.General_IntensityWhiteX1

        ViewHost { anchors.fill: parent; viewModel: root.viewModel.Page }
    }

    // A click while the page leaves is meant for what comes to light, and reaches it once the page has gone.
    InputBlockerArea {
        anchors.fill: parent
        visible: root.isLeaving
        scope: root.underneath
        Accessible.ignored: true
    }
}
