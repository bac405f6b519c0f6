import QtQuick
import Tambrel.Theme

// Finishes the flicks that a Flickable held at its bounds leaves unfinished. A fast flick towards an end that lies a
// pixel or two away, such as a quick turn of the wheel near the top, either comes to rest a pixel short of that end or
// never ends at all: the content stays where it is while the view goes on reporting a flick, which keeps it moving
// and makes the next press only stop that flick.
QtObject {
    id: root

    required property Flickable view
    // How far short of an end a flick may come to rest.
    readonly property real slack: 2

    // While a flick runs the content moves at every frame; one that has not moved for this long has stalled.
    readonly property Timer stall: Timer {
        interval: 250
        onTriggered: {
            if (root.view.flicking)
                root.view.cancelFlick();
        }
    }

    // Whether the present movement has had a flick, which may have come to rest short of an end.
    property bool hasFlicked

    readonly property Connections flicks: Connections {
        target: root.view

        function onFlickStarted() {
            root.hasFlicked = true;
            root.stall.restart();
        }
        function onMovementEnded() {
            if (root.hasFlicked) {
                root.hasFlicked = false;
                root.settle();
            }
        }
    }

    // While a flick runs, each move of the content puts the stall off.
    readonly property Connections moves: Connections {
        target: root.view
        enabled: root.view.flicking

        function onContentXChanged() { root.stall.restart(); }
        function onContentYChanged() { root.stall.restart(); }
    }

    // Where a position within the slack of an end belongs: at that end.
    function settled(position: real, start: real, end: real): real {
        if (position > start && position - start <= slack)
            return start;
        if (position < end && end - position <= slack)
            return end;
        return position;
    }

    function settle() {
        const left = view.originX - view.leftMargin;
        const top = view.originY - view.topMargin;
        const right = Math.max(left, view.originX + view.contentWidth + view.rightMargin - view.width);
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height);
        const x = settled(view.contentX, left, right);
        const y = settled(view.contentY, top, bottom);
        if (x !== view.contentX)
            view.contentX = x;
        if (y !== view.contentY)
            view.contentY = y;
    }
}
