import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// Several lines of text in the edit's frame; the editor grows with its text from a least height.
KorvidEditBorder {
    id: root

    required property LongTextEditViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel

    LongTextEditor {
        id: editor

        objectName: "longTextEdit"
        text: root.viewModel.Text
        readOnly: root.viewModel.ReadOnly
        // A binding that writes back would break, so the view-model hears of each change of the user's.
        onTextChanged: if (text !== root.viewModel.Text) root.viewModel.Text = text
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        EditFocusRequests {
            viewModel: root.viewModel
            input: editor
        }
    }
}
