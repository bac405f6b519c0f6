import QtQuick
import Tambrel.Theme

// How a card gives way to a tap: `PressAnimation { id: press; item: card }`, then `press.play()`.
SequentialAnimation {
    id: root

    required property Item item
    property real restingScale: 1

    function play() {
        // Starting over would take the shrunken scale for the one to come back to.
        if (running)
            return;
        restingScale = item.scale;
        start();
    }

    NumberAnimation { target: root.item; property: "scale"; to: 0.99 * root.restingScale; duration: 100 }
    NumberAnimation { target: root.item; property: "scale"; to: root.restingScale; duration: 100 }
}
