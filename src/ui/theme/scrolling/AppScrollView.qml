import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// Scrolls its one child. The child fills the viewport, and in a direction that scrolls it gets at least its implicit
// size.
Flickable {
    id: root

    default property alias content: holder.data
    // A value of ScrollOrientation.
    property int orientation: ScrollOrientation.Vertical
    // Values of ScrollBarVisibility. A view that does not scroll sideways shows no horizontal bar, whatever this says:
    // otherwise a vertical view would scroll sideways or not by the order in which the two were given.
    property int horizontalScrollBarVisibility: ScrollBarVisibility.Default
    property int verticalScrollBarVisibility: ScrollBarVisibility.Default
    // All four sides apply in every orientation: the sign-in, dashboard and report pages inset their vertical views'
    // content from the sides by them.
    property real padding
    property real leftPadding: padding
    property real topPadding: padding
    property real rightPadding: padding
    property real bottomPadding: padding
    // What lies over the viewport's top and bottom edges, as a page's header and footer lie over its list: what gets
    // the focus is revealed clear of them.
    property real topInset
    property real bottomInset

    // A requested scroll waits for the next frame or glides.
    readonly property bool isScrolling: scroller.isBusy
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null
    readonly property bool scrollsHorizontally: orientation === ScrollOrientation.Horizontal
                                                || orientation === ScrollOrientation.Both
    readonly property bool scrollsVertically: orientation === ScrollOrientation.Vertical
                                              || orientation === ScrollOrientation.Both

    // Once per scroll, 250 ms after the content has come to rest and the user has let go of it.
    signal scrollEnded
    // A requested scroll is over, also if the user or a later request cut it short.
    signal scrollFinished

    function scrollTo(x: real, y: real, animated: bool) {
        scroller.request(() => Qt.point(x, y), animated);
    }

    // `position` is a value of ScrollToPosition.
    // `MakeVisible` keeps the item clear of the insets.
    function scrollToItem(item: Item, position: int, animated: bool) {
        scroller.request(() => scroller.offsetsFor(item, position), animated);
    }

    // The window's FocusKeeper calls this for whatever gets the focus inside, other than by a press of the pointer.
    // Untyped, so that it can be called by name.
    function reveal(item) {
        if (scroller.holds(item))
            scrollToItem(item, ScrollToPosition.MakeVisible, true);
    }

    // The child with the padding. Content that fits does not scroll, also in a view below the least size.
    readonly property real childExtentWidth: (child?.implicitWidth ?? 0) + leftPadding + rightPadding
    readonly property real childExtentHeight: (child?.implicitHeight ?? 0) + topPadding + bottomPadding

    implicitWidth: Math.max(40, childExtentWidth)
    implicitHeight: Math.max(40, childExtentHeight)
    contentWidth: scrollsHorizontally ? Math.max(width, childExtentWidth) : width
    contentHeight: scrollsVertically ? Math.max(height, childExtentHeight) : height
    // With nothing to scroll, drags and the wheel go to an enclosing view.
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    Accessible.role: Accessible.Pane
    onContentXChanged: rest.begin()
    onContentYChanged: rest.begin()
    onMovementStarted: scroller.stop()
    onTopInsetChanged: cover.follow()
    onBottomInsetChanged: cover.follow()

    T.ScrollBar.horizontal: AppScrollBar {
        id: horizontalBar

        visibility: root.scrollsHorizontally ? root.horizontalScrollBarVisibility : ScrollBarVisibility.Never
    }
    T.ScrollBar.vertical: AppScrollBar {
        id: verticalBar

        objectName: "verticalScrollBar"
        visibility: root.verticalScrollBarVisibility
    }

    Item {
        id: holder

        x: root.leftPadding
        y: root.topPadding
        width: root.contentWidth - root.leftPadding - root.rightPadding
        height: root.contentHeight - root.topPadding - root.bottomPadding
    }

    Binding { target: root.child; property: "width"; value: holder.width }
    Binding { target: root.child; property: "height"; value: holder.height }

    Scroller {
        id: scroller

        view: root
        topInset: root.topInset
        bottomInset: root.bottomInset
        onFinished: root.scrollFinished()
    }

    FlickFinisher { view: root }

    // What has the focus inside and was in view stays clear of the insets as they grow: the edit toolbar that an
    // input's tap brings comes up over the very field that was tapped at the bottom of the view. Not while the user
    // scrolls, whose own scroll grows a shrinking header again.
    QtObject {
        id: cover

        // The insets as they were before their change.
        property real top
        property real bottom

        Component.onCompleted: {
            top = root.topInset;
            bottom = root.bottomInset;
        }

        function follow() {
            const item = root.Window.activeFocusItem;
            const wasClear = item && scroller.holds(item) && !root.moving && !root.dragging && !scroller.isBusy
                             && isClear(item, top, bottom);
            top = root.topInset;
            bottom = root.bottomInset;
            if (wasClear && !isClear(item, top, bottom))
                root.scrollToItem(item, ScrollToPosition.MakeVisible, true);
        }

        function isClear(item: Item, topInset: real, bottomInset: real): bool {
            const origin = item.mapToItem(root, 0, 0);
            return origin.y >= topInset && origin.y + item.height <= root.height - bottomInset;
        }
    }

    // Right-to-left content starts at its right end.
    Connections {
        target: root.LayoutMirroring.enabled && !rest.hasScrolled ? root.Window.window : null

        function onAfterAnimating() {
            if (root.width > 0)
                root.contentX = root.contentWidth - root.width;
        }
    }

    Timer {
        id: rest

        property bool hasScrolled
        readonly property bool isHeld: root.dragging || horizontalBar.pressed || verticalBar.pressed

        function begin() {
            hasScrolled = true;
            restart();
        }

        objectName: "restTimer"
        interval: 250
        onIsHeldChanged: {
            if (isHeld)
                scroller.stop();
            restart();
        }
        onTriggered: {
            // A frame that comes late in a requested glide leaves the content still for a while, yet not at rest:
            // the end is told once the glide is over.
            if (scroller.isBusy)
                restart();
            else if (!isHeld)
                root.scrollEnded();
        }
    }
}
