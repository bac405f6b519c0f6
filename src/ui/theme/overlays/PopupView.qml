import QtQuick
import Tambrel.Theme

// The root of every popup's view. It fills the window; its children are the content, and a click beside them is a
// click on the background.
//
//     PopupView {
//         required property DialogViewModel viewModel
//         popup: viewModel
//         Rectangle { anchors.centerIn: parent; ... }
//     }
OverlayView {
    id: root

    required property PopupViewModel popup
    default property alias content: stage.data
    property int animation: PopupAnimation.Scale
    // The size that PopupAnimation.Scale starts from.
    property real initialScale: 0.7
    property color backgroundColor: "#80000000"
    // Input beside the content goes to what lies underneath; the content itself still takes it, as a context menu's
    // rows must.
    property bool backgroundInputTransparent
    // Down and Up go from one Tab stop to the next, as in a menu.
    property bool arrowsMoveFocus

    readonly property bool moves: animation >= PopupAnimation.MoveFromLeft
    readonly property real remaining: 1 - (moves ? Math.sin(progress * Math.PI / 2) : progress)

    coversUnderneath: !backgroundInputTransparent
    enterDuration: animation === PopupAnimation.None ? 0 : moves ? 300 : 150
    exitDuration: animation === PopupAnimation.None ? 0 : moves ? 300 : 200
    Accessible.role: Accessible.Dialog
    Keys.onEscapePressed: event => { event.accepted = root.popup.HandleBackButton(); }
    Keys.onDownPressed: event => { event.accepted = root.arrowsMoveFocus && root.moveFocus(true); }
    Keys.onUpPressed: event => { event.accepted = root.arrowsMoveFocus && root.moveFocus(false); }

    Rectangle {
        anchors.fill: parent
        visible: !root.backgroundInputTransparent
        color: root.backgroundColor
        opacity: root.progress
    }

    InputBarrier {
        id: barrier

        visible: !root.backgroundInputTransparent
        takesBackButton: true
        onBackClicked: root.popup.HandleBackButton()
        onClicked: mouse => {
            const point = barrier.mapToItem(stage, mouse.x, mouse.y);
            // Not while it enters: the second click of a double click would close what the first one opened.
            if (mouse.button !== Qt.BackButton && root.progress === 1 && !stage.childAt(point.x, point.y))
                root.popup.OnBackgroundClicked();
        }
    }

    Item {
        id: stage

        // How far the content has to go to be out of sight.
        readonly property point exit: {
            switch (root.animation) {
            case PopupAnimation.MoveFromLeft: return Qt.point(-childrenRect.right, 0);
            case PopupAnimation.MoveFromRight: return Qt.point(width - childrenRect.left, 0);
            case PopupAnimation.MoveFromTop: return Qt.point(0, -childrenRect.bottom);
            case PopupAnimation.MoveFromBottom: return Qt.point(0, height - childrenRect.top);
            default: return Qt.point(0, 0);
            }
        }

        x: Math.round(exit.x * root.remaining)
        y: Math.round(exit.y * root.remaining)
        width: root.width
        height: root.height
        opacity: root.moves ? 1 : root.progress
        scale: root.animation === PopupAnimation.Scale ? 1 - (1 - root.initialScale) * root.remaining : 1
    }

    // As on a modal page: a click while the popup leaves reaches what comes to light, once the popup has gone.
    InputBlockerArea {
        anchors.fill: parent
        visible: root.isLeaving && !root.backgroundInputTransparent
        scope: root.underneath
        Accessible.ignored: true
    }
}
