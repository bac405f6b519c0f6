import QtQuick
import Tambrel.Theme

// Keeps presses, the wheel and hovering from whatever lies underneath.
MouseArea {
    id: root

    // Whether the mouse's back button ends here, as backClicked; else the window takes it as the back key.
    property bool takesBackButton: false

    signal backClicked

    anchors.fill: parent
    // Nothing here to press: a screen reader passes it by.
    Accessible.ignored: true
    acceptedButtons: takesBackButton ? Qt.AllButtons : Qt.AllButtons & ~Qt.BackButton
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => { wheel.accepted = true; }
    onClicked: mouse => {
        if (mouse.button === Qt.BackButton)
            root.backClicked();
    }

    // Nor do the pointer handlers underneath.
    PointerShield {}
}
