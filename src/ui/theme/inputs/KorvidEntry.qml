import QtQuick
import Tambrel.Theme

// The entry inside an edit's frame. Enter presses the edit toolbar's Done button.
Entry {
    onAccepted: FocusedEdit.done()
}
