import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A single line of text in the edit's frame, with the scanner button where the script asks for one.
KorvidEditBorder {
    id: root

    required property TextEditViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: BarcodeScanner {
        editViewModel: root.viewModel
        tapCommand: root.viewModel.BarcodeScannerCommand
    }

    KorvidEntry {
        id: entry

        objectName: "textEdit"
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        text: root.viewModel.Text
        readOnly: root.viewModel.ReadOnly
        inputMethodHints: root.viewModel.KeyboardType
        onTextEdited: root.viewModel.Text = text
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        EditFocusRequests {
            viewModel: root.viewModel
            input: entry
        }
    }
}
