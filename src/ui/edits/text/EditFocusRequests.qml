import QtQuick
import Tambrel.Edits

// Moves the focus into or out of an edit's input when its model asks.
QtObject {
    id: root

    required property EditViewModelBase viewModel
    required property Item input

    readonly property Connections requests: Connections {
        target: root.viewModel

        function onFocusRequested() {
            EditFocus.focus(root.input, root.viewModel.ReadOnly);
        }
        function onUnfocusRequested() {
            EditFocus.unfocus(root.input);
        }
    }
}
