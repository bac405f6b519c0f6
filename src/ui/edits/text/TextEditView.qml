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
        readOnly: root.viewModel.ReadOnly
        inputMethodHints: root.viewModel.KeyboardType
        onActiveFocusChanged: activeFocus ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        EditFocusRequests {
            viewModel: root.viewModel
            input: entry
        }
        // The entry holds the part of the text around its cursor; the whole text is the view-model's.
        EntryTextWindow {
            objectName: "textWindow"
            input: entry
            viewModel: root.viewModel
        }
    }
}
