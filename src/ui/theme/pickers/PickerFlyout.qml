import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// The card that a picker opens: below its parent, or above it where there is no room. Escape and a press beside it
// close it.
T.Popup {
    id: root

    // In the middle of the window instead.
    property bool isCentered
    // Qt would leave the focus with the window, where a dialog around the picker no longer gets its keys.
    property Item previousFocus

    function place() {
        const window = parent.Window.window;
        const origin = parent.mapToItem(null, 0, 0);
        const fitsBelow = origin.y + parent.height + 4 + height + margins <= window.height;
        x = Math.round(isCentered ? (window.width - width) / 2 - origin.x : parent.width - width);
        y = Math.round(isCentered ? (window.height - height) / 2 - origin.y
                                  : fitsBelow ? parent.height + 4 : -height - 4);
    }

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    margins: Spacing.Gap8
    padding: Spacing.Gap8
    modal: true
    dim: false
    focus: true
    onAboutToShow: {
        previousFocus = parent.Window.activeFocusItem;
        place();
    }
    onClosed: previousFocus?.forceActiveFocus(Qt.PopupFocusReason)
    onHeightChanged: {
        if (visible)
            place();
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    background: Rectangle {
        radius: 8
        color: Theme.General_IntensityWhiteX1
        border.width: 1
        border.color: Theme.Neutral_Intensity300

        Shadow { elevation: 8; radius: 8 }
    }
}
