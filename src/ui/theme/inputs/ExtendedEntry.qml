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
        property real distance

        // A mouse drag selects text.
        acceptedDevices: PointerDevice.TouchScreen
        target: null
        yAxis.enabled: false
        onTranslationChanged: {
            if (active)
                distance = centroid.position.x - centroid.pressPosition.x;
        }
        onActiveChanged: {
            if (active)
                distance = 0;
            else if (distance <= -swipeLength)
                root.leftSwipe();
            else if (distance >= swipeLength)
                root.rightSwipe();
        }
    }
}
