import QtQuick
import Tambrel.Theme

// Flashes a rectangle in a colour and fades it back: `FlashBackgroundAnimation { id: flash; item: card; ... }`, then
// `flash.restart()`. Afterwards the rectangle has its own colour, or binding, again. A restart begins from that colour,
// not from the flash half done, which would stay behind as the rectangle's colour once the second run ends.
SequentialAnimation {
    id: root

    required property Rectangle item
    property color flashBackgroundColor

    property color resting
    // 0 is the flash colour, 1 the resting one.
    property real amount: 1
    readonly property Binding cover: Binding {
        target: root.item
        property: "color"
        value: Theme.Mix(root.flashBackgroundColor, root.resting, root.amount)
        when: false
    }

    onStarted: {
        // Without a background only the opacity changes: a fade to "transparent" would pass through grey.
        resting = item.color.a > 0 ? item.color : Qt.alpha(flashBackgroundColor, 0);
        cover.when = true;
    }
    onStopped: cover.when = false

    NumberAnimation { target: root; property: "amount"; from: 1; to: 0; duration: 200; easing.type: Easing.InSine }
    NumberAnimation { target: root; property: "amount"; from: 0; to: 1; duration: 1800; easing.type: Easing.OutSine }
}
