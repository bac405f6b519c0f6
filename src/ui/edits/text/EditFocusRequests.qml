import QtQuick
import Tambrel.Edits

// Moves the focus into or out of an edit's input when its model asks.
Connections {
    id: root

    required property EditViewModelBase viewModel
    required property Item input

    target: viewModel

    function onFocusRequested() {
        EditFocus.focus(root.input, root.viewModel.ReadOnly);
    }
    function onUnfocusRequested() {
        EditFocus.unfocus(root.input);
    }
}
