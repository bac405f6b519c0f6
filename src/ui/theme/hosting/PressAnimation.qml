import QtQuick
import Tambrel.Theme

// How a card gives way to a tap: `PressAnimation { id: press; item: card }`, then `press.restart()`.
SequentialAnimation {
    id: root

    required property Item item

    NumberAnimation { target: root.item; property: "scale"; to: 0.99; duration: 100 }
    NumberAnimation { target: root.item; property: "scale"; to: 1; duration: 100 }
}
