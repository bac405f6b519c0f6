import QtQuick
import Tambrel.Theme

// Reports drags and the wheel over its children to a strip that scrolls itself. Their clicks still work.
Item {
    id: root

    signal panStarted(x: real, y: real)
    // The distance from where the drag began.
    signal panChanged(totalX: real, totalY: real)
    signal panCompleted(x: real, y: real)
    // 120 for a notch away from the user.
    signal wheelChanged(delta: real)

    DragHandler {
        id: drag

        property point last

        target: null
        onActiveChanged: {
            if (active)
                root.panStarted(centroid.pressPosition.x, centroid.pressPosition.y);
            else
                root.panCompleted(last.x, last.y);
        }
        onTranslationChanged: {
            if (!active)
                return;
            last = centroid.position;
            root.panChanged(last.x - centroid.pressPosition.x, last.y - centroid.pressPosition.y);
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => root.wheelChanged(wheel.angleDelta.y || wheel.angleDelta.x)
    }
}
