import QtQuick
import Tambrel.Theme

// Makes the item that it fills part of the window's title bar: a drag there moves the window, as the bar that the
// desktop draws does. The window system moves it where it offers that; where it does not (an X server without a window
// manager that takes the request), the window follows the pointer itself. A click still reaches what lies beneath.
Item {
    id: root

    // The window follows the pointer itself during this drag.
    property bool isMovingItself

    anchors.fill: parent

    DragHandler {
        id: drag

        target: null
        onActiveChanged: {
            const window = root.Window.window;
            root.isMovingItself = active && window !== null && !window.startSystemMove();
        }
        // The item moves with the window, so the pointer's place in it says how far the window is behind.
        onCentroidChanged: {
            const window = root.Window.window;
            if (!root.isMovingItself || window === null)
                return;
            window.x += Math.round(drag.centroid.position.x - drag.centroid.pressPosition.x);
            window.y += Math.round(drag.centroid.position.y - drag.centroid.pressPosition.y);
        }
    }
}
