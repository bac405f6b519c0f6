pragma ComponentBehavior: Bound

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
        // Where the editor holds only the lines around the selection, the head shows what comes before them and the
        // tail what comes after.
        topPadding: head.height
        bottomPadding: tail.height
        // As high as its text once a key and the part's move after it have ended: the page is laid out once a key.
        implicitHeight: textWindow.settledHeight
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        Item {
            id: head

            objectName: "textHead"
            x: editor.leftPadding
            width: editor.width - editor.leftPadding - editor.rightPadding
            visible: height > 0
        }
        Item {
            id: tail

            objectName: "textTail"
            x: editor.leftPadding
            y: editor.topPadding + editor.contentHeight
            width: head.width
            visible: height > 0
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: editor
        }
        EditorTextWindow {
            id: textWindow

            objectName: "textWindow"
            input: editor
            textHeight: editor.textHeight
            head: head
            tail: tail
            piece: Component {
                TextEdit {
                    objectName: "textPiece"
                    width: head.width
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
            }
            viewModel: root.viewModel
        }
    }
}
