import QtQuick
import Tambrel.Theme

// Fades an item out before one of its properties changes, and in again afterwards: `FadeTransition on text {}`.
Behavior {
    id: root

    // The item that fades; by default the one that has the property.
    property QtObject item: targetProperty.object
    // Fades the first value in too.
    property bool animateInitially
    readonly property Animation entrance: NumberAnimation {
        target: root.item; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.InCubic
    }

    Component.onCompleted: {
        if (animateInitially)
            entrance.start();
    }

    SequentialAnimation {
        ScriptAction { script: root.entrance.stop() }
        NumberAnimation { target: root.item; property: "opacity"; to: 0; duration: 500; easing.type: Easing.OutCubic }
        PropertyAction {}
        NumberAnimation { target: root.item; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InCubic }
    }
}
