import QtQuick
import Tambrel.Theme

// Carries out the scroll requests of an AppScrollView.
QtObject {
    id: root

    required property Flickable view
    // What covers the view's top and bottom edges.
    property real topInset
    property real bottomInset
    // A function that gives the offsets, while a request waits.
    property var pendingTarget: null
    property bool isAnimated
    readonly property bool isBusy: pendingTarget !== null || glide.running

    // Content that was added just now has its place only after the window's next layout.
    readonly property Connections layout: Connections {
        target: root.pendingTarget ? root.view.Window.window : null

        // A handler that let go of the window from inside its own call stays connected until the event loop deletes
        // it, so it can be called again after its request has run.
        function onAfterAnimating() {
            if (root.pendingTarget)
                root.run();
        }
    }

    // Plain animations, not an inline component: the engine's disk cache refused this file with one at every start,
    // and compiled and wrote it again.
    readonly property ParallelAnimation glide: ParallelAnimation {
        onStopped: root.finished()

        NumberAnimation { id: glideX; target: root.view; property: "contentX"; duration: 250; easing.type: Easing.OutCubic }
        NumberAnimation { id: glideY; target: root.view; property: "contentY"; duration: 250; easing.type: Easing.OutCubic }
    }

    // A press stops a glide where it is, as it stops a flick, so that what the user pressed stays under the pointer.
    readonly property Connections presses: Connections {
        target: root.glide.running || (root.pendingTarget && root.isAnimated) ? root.view.PointerPress : null

        function onPressed() {
            root.stop();
        }
    }

    signal finished

    function request(target: var, animated: bool) {
        stop();
        pendingTarget = target;
        isAnimated = animated;
        if (view.Window.window?.visible)
            view.Window.window.update();
        else
            run();
    }

    function stop() {
        glide.stop();
        if (pendingTarget) {
            pendingTarget = null;
            finished();
        }
    }

    function run() {
        const target = pendingTarget.call(root);
        pendingTarget = null;
        const x = Math.round(Math.max(0, Math.min(target.x, view.contentWidth - view.width)));
        const y = Math.round(Math.max(0, Math.min(target.y, view.contentHeight - view.height)));
        view.cancelFlick();
        if (isAnimated && (x !== view.contentX || y !== view.contentY)) {
            glideX.to = x;
            glideY.to = y;
            glide.start();
        } else {
            view.contentX = x;
            view.contentY = y;
            finished();
        }
    }

    function holds(item: Item): bool {
        while (item && item !== view.contentItem)
            item = item.parent;
        return Boolean(item);
    }

    // The present offsets for an item that is not, or no longer, part of the content.
    function offsetsFor(item: var, position: int): point {
        if (!item?.parent || !holds(item))
            return Qt.point(view.contentX, view.contentY);
        const origin = item.mapToItem(view.contentItem, 0, 0);
        return Qt.point(offsetFor(origin.x, item.width, view.contentX, view.width, position, 0, 0),
                        offsetFor(origin.y, item.height, view.contentY, view.height, position,
                                  root.topInset, root.bottomInset));
    }

    // An item that is made visible lies between what covers the two edges, its start first if it is longer than
    // that.
    function offsetFor(start: real, length: real, current: real, viewport: real, position: int, startInset: real,
                       endInset: real): real {
        const atEnd = start + length - viewport;
        switch (position) {
        case ScrollToPosition.Start: return start;
        case ScrollToPosition.Center: return (start + atEnd) / 2;
        case ScrollToPosition.End: return atEnd;
        default: return Math.min(start - startInset, Math.max(current, atEnd + endInset));
        }
    }
}
