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
        // Where the editor holds the text from the selection's line on, the head shows what comes before.
        topPadding: head.visible ? head.height : 0
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        TextEdit {
            id: head

            objectName: "textHead"
            x: editor.leftPadding
            width: editor.width - editor.leftPadding - editor.rightPadding
            visible: length > 0
            enabled: false
            readOnly: true
            activeFocusOnPress: false
            textFormat: TextEdit.PlainText
            wrapMode: editor.wrapMode
            renderType: editor.renderType
            font: editor.font
            color: editor.color
            Accessible.ignored: true
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: editor
        }
        EditorTextWindow {
            objectName: "textWindow"
            input: editor
            head: head
            viewModel: root.viewModel
        }
    }
}
