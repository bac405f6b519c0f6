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
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        EditFocusRequests {
            viewModel: root.viewModel
            input: entry
        }
        // Where the entry holds only the characters typed at the end of a long line, the lead shows the line before
        // them, cut off at the entry's edges as the entry's own text is.
        Item {
            width: entry.width
            height: entry.height
            clip: true

            TextInput {
                id: lead

                objectName: "textLead"
                y: entry.topPadding
                height: entry.height - entry.topPadding - entry.bottomPadding
                enabled: false
                readOnly: true
                activeFocusOnPress: false
                autoScroll: false
                font: entry.font
                color: entry.color
                renderType: entry.renderType
                verticalAlignment: entry.verticalAlignment
                Accessible.ignored: true
            }
        }
        // The entry holds the part of the text around its cursor; the whole text is the view-model's.
        EntryTextWindow {
            objectName: "textWindow"
            input: entry
            lead: lead
            viewModel: root.viewModel
        }
    }
}
