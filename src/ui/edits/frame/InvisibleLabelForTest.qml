import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A text that nobody sees and that takes no input, so that automation finds it under the label's id.
AppLabel {
    font.pixelSize: 1
    color: "transparent"
    padding: 0
    // It holds raw values (option keys, record ids) that a screen reader must not read out.
    Accessible.ignored: true
}
