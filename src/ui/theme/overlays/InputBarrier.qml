import QtQuick
import Tambrel.Theme

// Keeps presses, the wheel and hovering from whatever lies underneath.
MouseArea {
    id: root

    // The mouse's back button.
    signal backClicked

    anchors.fill: parent
    // Nothing here to press: a screen reader passes it by.
    Accessible.ignored: true
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => { wheel.accepted = true; }
    onClicked: mouse => {
        if (mouse.button === Qt.BackButton)
            root.backClicked();
    }
}
