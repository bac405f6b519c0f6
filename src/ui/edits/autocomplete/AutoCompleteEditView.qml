import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The entry of the three auto-complete edits, with the scanner button. While the entry has the focus, the suggestion
// menu hangs under the frame's bordered box, over the assistive line, whose text it shows itself; the arrow keys move
// through it, Enter takes the marked suggestion and Escape closes it. While the options load, the frame is grey and
// takes no input.
KorvidEditBorder {
    id: root

    required property AutoCompleteEditMenuViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel
    contentBackgroundColor: viewModel.IsLoadingOptionsInProgress ? Theme.Neutral_Intensity100 : "transparent"
    trailingView: BarcodeScanner {
        editViewModel: root.viewModel
        tapCommand: root.viewModel.BarcodeScannerCommand
    }

    KorvidEntry {
        id: entry

        objectName: "autoCompleteEdit"
        text: root.viewModel.Text
        readOnly: root.viewModel.ReadOnly || root.viewModel.IsLoadingOptionsInProgress
        inputMethodHints: root.viewModel.KeyboardType
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        onTextEdited: root.viewModel.Text = text
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused(root) : root.viewModel.inputUnfocused()
        Keys.onUpPressed: event => event.accepted = root.viewModel.moveHighlight(-1)
        Keys.onDownPressed: event => event.accepted = root.viewModel.moveHighlight(1)
        Keys.onEscapePressed: event => event.accepted = root.viewModel.closeMenu()
        Keys.onReturnPressed: event => event.accepted = root.viewModel.chooseHighlighted()
        Keys.onEnterPressed: event => event.accepted = root.viewModel.chooseHighlighted()

        InvisibleLabelForTest {
            objectName: "selectedOptionId"
            text: root.viewModel.SelectedOptionId
        }
        // Holds the focus after a choice: the entry is left, and Tab goes on past it instead of into it again, which
        // would open the menu once more. Nothing else takes the focus, even when the menu lay over it.
        FocusRest {
            id: afterChoice

            objectName: "afterChoice"
            input: entry
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: entry
        }
        Connections {
            target: root.viewModel

            function onSelectAllRequested() {
                EditFocus.selectAll(entry);
            }
            // A suggestion or the typed text was taken: leaving the entry commits it and closes the menu.
            function onChosenInMenu() {
                entry.cursorPosition = 0;
                afterChoice.forceActiveFocus(Qt.OtherFocusReason);
            }
        }
    }

}
