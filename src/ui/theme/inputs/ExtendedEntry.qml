import QtQuick
import Tambrel.Theme

// An entry with a border of its own, which reports a finger's swipes.
Entry {
    id: root

    property bool hasBorder: true

    signal leftSwipe
    signal rightSwipe

    padding: hasBorder ? Spacing.Gap10 : 0
    hoverEnabled: true

    background: InputBorder {
        visible: root.hasBorder
        isFocused: root.activeFocus
        isHovered: root.hovered
    }

    DragHandler {
        readonly property int swipeLength: 40

        // A mouse drag selects text.
        acceptedDevices: PointerDevice.TouchScreen
        target: null
        yAxis.enabled: false
        // Measured when the finger lifts: a quick swipe may end with the very move that made the handler active, and
        // then no change of its translation comes while it is.
        onActiveChanged: {
            if (active)
                return;
            const distance = centroid.position.x - centroid.pressPosition.x;
            if (distance <= -swipeLength)
                root.leftSwipe();
            else if (distance >= swipeLength)
                root.rightSwipe();
        }
    }
}
