import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The editor of a long text: it grows with its text and is never lower than 100.
Editor {
    readonly property int leastHeight: 100
    readonly property real textHeight: Math.max(leastHeight, Math.ceil(contentHeight) + topPadding + bottomPadding)

    implicitHeight: textHeight
    background: null
}
