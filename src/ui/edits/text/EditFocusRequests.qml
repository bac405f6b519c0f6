import QtQuick
import Tambrel.Edits

// Moves the focus into or out of an edit's input when its model asks, at the event loop's next turn, so that a request
// from inside a focus change does not fight it. A read-only edit takes no focus.
Connections {
    id: root

    required property EditViewModelBase viewModel
    required property Item input

    target: viewModel

    function onFocusRequested() {
        Qt.callLater(() => {
            if (!root.viewModel.ReadOnly)
                root.input.forceActiveFocus(Qt.OtherFocusReason);
        });
    }
    function onUnfocusRequested() {
        Qt.callLater(() => root.input.focus = false);
    }
}
