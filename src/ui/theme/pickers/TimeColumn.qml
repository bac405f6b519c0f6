pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// One wheel of the time picker: a list of texts, of which the one in the middle is chosen.
ListView {
    id: root

    required property int rowHeight
    // What a screen reader calls the wheel, translated.
    property string description

    function show(index: int) {
        currentIndex = index;
        positionViewAtIndex(index, ListView.Center);
    }

    width: 2 * rowHeight
    height: 7 * rowHeight
    clip: true
    activeFocusOnTab: true
    keyNavigationWraps: true
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: 3 * rowHeight
    preferredHighlightEnd: 4 * rowHeight
    highlightMoveDuration: 120
    Accessible.role: Accessible.List
    Accessible.name: description

    delegate: PickerButton {
        required property int index
        required property string modelData

        width: root.width
        height: root.rowHeight
        text: modelData
        isSelected: ListView.isCurrentItem
        focusPolicy: Qt.NoFocus
        // The list gives its current row the keyboard, but Enter is for the flyout.
        Keys.enabled: false
        onClicked: {
            root.currentIndex = index;
            root.forceActiveFocus();
        }
    }

    // A notch is exactly one row. A touchpad sends fractions of a notch.
    MouseArea {
        property real turned

        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            turned += wheel.angleDelta.y;
            const rows = Math.trunc(turned / 120);
            turned -= rows * 120;
            root.currentIndex = Math.max(0, Math.min(root.currentIndex - rows, root.count - 1));
        }
    }

    FocusRing {
        parent: root
        anchors.topMargin: 3 * root.rowHeight
        anchors.bottomMargin: 3 * root.rowHeight
        item: root
    }
}
