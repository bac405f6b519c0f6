import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The editor of a long text: it grows with its text and is never lower than 100. Escape leaves it, as it leaves an
// entry, before the next one closes the page.
Editor {
    id: root

    readonly property int leastHeight: 100
    readonly property real textHeight: Math.max(leastHeight, Math.ceil(contentHeight) + topPadding + bottomPadding)

    implicitHeight: textHeight
    background: null
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier)
            event.accepted = FocusedEdit.leave(root);
    }
}
