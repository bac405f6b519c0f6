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
        // Where the entry holds only the characters typed at the end of a long line, or those around its cursor inside
        // it, the lead shows the line before them and the trail the line after them, cut off at the entry's edges as
        // the entry's own text is.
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
        // The entry's own text shows up to a cursor's width past its right edge.
        Item {
            width: entry.width + entry.cursorRectangle.width
            height: entry.height
            clip: true

            TextInput {
                id: trail

                objectName: "textTrail"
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
            trail: trail
            viewModel: root.viewModel
        }
    }
}
