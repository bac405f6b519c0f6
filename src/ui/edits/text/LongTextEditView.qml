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
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        readOnly: root.viewModel.ReadOnly
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        EditFocusRequests {
            viewModel: root.viewModel
            input: editor
        }
        EditorTextLink {
            editor: editor
            viewModel: root.viewModel
        }
    }
}
