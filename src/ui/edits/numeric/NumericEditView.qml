import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A number in the edit's frame, typed in the region's format and stepped by the buttons at its end.
KorvidEditBorder {
    id: root

    required property NumericEditViewModel viewModel

    readonly property bool hasFormatInput: viewModel.HasFormatInput
    readonly property string formattedInput: viewModel.FormattedInput

    // The script's text for the value once it has answered; a new function tells the box to show it again. A function
    // cannot be bound through a Binding's value, so it is assigned.
    function applyFormat() {
        const text = formattedInput;
        (input.box as NumericTextBoxModel).formatInputFunc = hasFormatInput ? () => text : undefined;
    }

    onHasFormatInputChanged: applyFormat()
    onFormattedInputChanged: applyFormat()
    Component.onCompleted: applyFormat()

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: NumericTrailingView {
        viewModel: root.viewModel
    }

    NumericTextBox {
        id: input

        objectName: "numericEdit"
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        readOnly: root.viewModel.ReadOnly
        onTextChanged: root.viewModel.Text = text
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        Binding {
            target: input.box
            property: "maxNumberOfDecimalDigits"
            value: root.viewModel.MaxNumberOfDecimalDigits
        }
        Binding {
            target: input.box
            property: "minNumericValue"
            value: root.viewModel.MinNumericValue
        }
        Binding {
            target: input.box
            property: "isNullAllowed"
            value: root.viewModel.IsNullAllowed
        }
        // The value last, once the box knows its places and bounds.
        Binding {
            target: input.box
            property: "numericValue"
            value: root.viewModel.Value
        }
        Connections {
            target: input.box

            function onNumericValueChanged() {
                root.viewModel.Value = (input.box as NumericTextBoxModel).numericValue;
            }
        }
        Connections {
            target: root.viewModel

            // From the toolbar's button by the keyboard, the keys come back to the number first, which then shows the
            // text being edited rather than the formatted value.
            function onToggleSignRequested() {
                input.forceActiveFocus(Qt.OtherFocusReason);
                (input.box as NumericTextBoxModel).toggleSign();
            }
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: input
        }
    }
}
