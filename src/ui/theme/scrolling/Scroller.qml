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
    // The same function once the request runs: the scroll follows what it aims at (a card that the grid moves, the
    // end of a list that its footer moves) until that stands still, and only then is over.
    property var aim: null
    property bool isAnimated
    // Where the glide began, and how far it has come, along its easing.
    property point origin
    property real progress
    // Frames in which the scroll followed its aim after its glide; a target that never comes to rest lets it go.
    property int settlingFrames
    readonly property int mostSettlingFrames: 120
    readonly property bool isBusy: pendingTarget !== null || aim !== null

    // Content that was added just now has its place only after the window's next layout; so has content that moved.
    readonly property Connections layout: Connections {
        target: root.isBusy && !root.glide.running ? root.view.Window.window : null

        // A handler that let go of the window from inside its own call stays connected until the event loop deletes
        // it, so it can be called again after its request has run.
        function onAfterAnimating() {
            if (root.pendingTarget)
                root.run();
            else if (root.aim)
                root.settle();
        }
    }

    // A plain animation, not an inline component: the engine's disk cache refused this file with one at every start,
    // and compiled and wrote it again.
    readonly property NumberAnimation glide: NumberAnimation {
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 250
        easing.type: Easing.OutCubic
        onFinished: root.settle()
    }

    // A press stops a glide where it is, as it stops a flick, so that what the user pressed stays under the pointer.
    readonly property Connections presses: Connections {
        target: root.aim || (root.pendingTarget && root.isAnimated) ? root.view.PointerPress : null

        function onPressed() {
            root.stop();
        }
    }

    signal finished

    onProgressChanged: {
        if (root.aim && root.glide.running)
            root.place(root.progress);
    }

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
        if (pendingTarget || aim) {
            pendingTarget = null;
            aim = null;
            finished();
        }
    }

    function run() {
        aim = pendingTarget;
        pendingTarget = null;
        settlingFrames = 0;
        view.cancelFlick();
        const target = aimed();
        if (isAnimated && (target.x !== view.contentX || target.y !== view.contentY)) {
            origin = Qt.point(view.contentX, view.contentY);
            glide.start();
        } else {
            settle();
        }
    }

    // The offsets that the aim gives now, within the content.
    function aimed(): point {
        const target = aim.call(root);
        return Qt.point(Math.round(Math.max(0, Math.min(target.x, view.contentWidth - view.width))),
                        Math.round(Math.max(0, Math.min(target.y, view.contentHeight - view.height))));
    }

    // Along the glide, towards where the aim lies now.
    function place(share: real) {
        const target = aimed();
        view.contentX = Math.round(origin.x + (target.x - origin.x) * share);
        view.contentY = Math.round(origin.y + (target.y - origin.y) * share);
    }

    // At the aim; over once the aim has stood still from one frame to the next, or at once without frames.
    function settle() {
        const target = aimed();
        const window = view.Window.window;
        if ((target.x === view.contentX && target.y === view.contentY && settlingFrames > 0) || !window?.visible
                || settlingFrames >= mostSettlingFrames) {
            view.contentX = target.x;
            view.contentY = target.y;
            aim = null;
            finished();
            return;
        }
        view.contentX = target.x;
        view.contentY = target.y;
        ++settlingFrames;
        window.update();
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
