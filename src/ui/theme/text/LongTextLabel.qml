pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Theme

// A label that wraps a text of any length, such as a record's notes, and shows all of it. It lays the text out in
// portions, each a plain label that takes its text once it comes near the window, a few a frame, so that a long text
// costs what is in sight; a portion not yet laid out takes the height that its length promises.
Column {
    id: root

    property alias text: portions.text
    property font font: Qt.font({ family: Fonts.Medium, pixelSize: Device.Body1 })
    property color color: Theme.Neutral_Intensity900
    // What a character takes of the height, from the portions laid out so far, or from the font before any is.
    property real heightPerCharacter: metrics.height / Math.max(1, width / metrics.averageCharacterWidth)
    // Where the label stood in the window when the portions near it were last made.
    property real revealedAt: NaN

    // The portions are made, nearest first, while the window draws its frames, as scrolling or a change of the page
    // moves the label; a frame makes at most this many.
    readonly property int portionsPerFrame: 2

    function reveal() {
        const window = root.Window.window;
        if (!window || !root.visible || root.width <= 0)
            return;
        const top = root.mapToItem(null, 0, 0).y;
        if (top === root.revealedAt)
            return;
        const from = -top - window.height / 2;
        const to = -top + window.height * 1.5;
        let made = 0;
        for (let index = 0; index < blocks.count && made < root.portionsPerFrame; ++index) {
            const block = blocks.itemAt(index);
            if (block.y > to)
                break;
            if (!block.made && block.y + block.height >= from) {
                block.made = true;
                ++made;
            }
        }
        // Once nothing near is left to make, the next frame at the same place has nothing to do.
        root.revealedAt = made < root.portionsPerFrame ? top : NaN;
    }

    onTextChanged: revealedAt = NaN
    onWidthChanged: revealedAt = NaN
    // Portions laid out above others move them.
    onHeightChanged: revealedAt = NaN

    TextPortions { id: portions }

    FontMetrics {
        id: metrics

        font: root.font
    }

    Connections {
        target: root.Window.window
        function onAfterAnimating() { root.reveal(); }
    }

    Repeater {
        id: blocks

        model: portions

        Item {
            id: block

            required property string portion
            required property int breaks
            required property int index
            // The first is laid out at once, as a short text is whole.
            property bool made: block.index === 0

            width: root.width
            // A paragraph's last line is half full on average.
            height: block.made ? label.implicitHeight
                               : Math.ceil(block.portion.length * root.heightPerCharacter + block.breaks * metrics.height / 2)

            // Empty until it is made: an empty label costs next to nothing. The line break that ends a portion is the
            // one between the labels, not an empty line.
            FullTextLabel {
                id: label

                objectName: "portion" + block.index
                width: root.width
                text: block.made ? block.portion.replace(/\n$/, "") : ""
                font: root.font
                color: root.color
                Accessible.name: label.text
            }
        }
    }
}
