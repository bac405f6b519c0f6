import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A duration in the edit's frame, typed as hours and minutes and stepped by the buttons at its end. The input judges
// its own text; the edit takes that verdict as its own.
KorvidEditBorder {
    id: root

    required property DurationEditViewModel viewModel

    // A text that makes no duration stays as typed, for the frame to flag.
    function displayText(minutes: var): string {
        return minutes ? viewModel.formatDuration(minutes) : input.text;
    }

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: NumericTrailingView {
        viewModel: root.viewModel
    }

    DurationTextBox {
        id: input

        objectName: "durationEdit"
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        readOnly: root.viewModel.ReadOnly
        onTextChanged: root.viewModel.Text = text
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()
        // A function cannot be bound through a Binding's value.
        Component.onCompleted: (box as DurationTextBoxModel).formatInputFunc = minutes => root.displayText(minutes)

        Binding {
            target: input.box
            property: "stepValue"
            value: root.viewModel.StepValueInt
        }
        Binding {
            target: input.box
            property: "validationResult"
            value: root.viewModel.ValidationResult
        }
        Binding {
            target: input.box
            property: "numericValue"
            value: root.viewModel.Value
        }
        Connections {
            target: input.box

            // The verdict first: the value's validation reads it.
            function onValidationResultChanged() {
                root.viewModel.ValidationResult = (input.box as DurationTextBoxModel).validationResult;
            }
            function onNumericValueChanged() {
                root.viewModel.Value = (input.box as DurationTextBoxModel).numericValue;
            }
            function onEnforceValidation() {
                root.viewModel.enforceValidation();
            }
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: input
        }
    }
}
