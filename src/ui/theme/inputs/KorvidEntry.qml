import QtQuick
import Tambrel.Theme

// The entry inside an edit's frame. Enter presses the edit toolbar's Done button; Escape leaves the entry, and only
// the next one closes the page. An edit that takes Escape itself, to close its list, has it first.
Entry {
    id: root

    // False where the entry is all that its page is for, as a search page: Escape goes back at once.
    property bool leavesOnEscape: true

    onAccepted: FocusedEdit.done()
    Keys.onPressed: event => {
        if (root.leavesOnEscape && event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier)
            event.accepted = FocusedEdit.leave(root);
    }
}
