import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A calendar day in the edit's frame: typed in the region's short format, or picked in the calendar that the button
// at the frame's end opens.
KorvidEditBorder {
    id: root

    required property DateEditViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: TrailingViewBaseButton {
        objectName: "openDatePicker"
        Accessible.name: Texts.general("Accessible_OpenDatePicker")
        primaryImageSource: Icon.Calendar
        tapCommand: root.viewModel.OpenPicker
        // A read-only edit keeps the icon of its kind, which opens nothing.
        inputTransparent: root.viewModel.ReadOnly

        KorvidNativeDatePicker {
            id: picker

            objectName: "datePicker"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onDateSelected: date => {
                if (date !== minimumDate)
                    root.viewModel.pickDate(date);
            }
        }
    }

    DateTextBox {
        id: input

        objectName: "dateEditor"
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        readOnly: root.viewModel.ReadOnly
        placeholderText: root.viewModel.IsFocused ? root.viewModel.FormatHint : ""
        UserFocus.onIsFocusedChanged: UserFocus.isFocused ? root.viewModel.inputFocused() : root.viewModel.inputUnfocused()

        Binding {
            target: input.box
            property: "isModelFocused"
            value: root.viewModel.IsFocused
        }
        Binding {
            target: input.box
            property: "value"
            value: root.viewModel.Value
        }
        Connections {
            target: input.box as DateTextBoxModel

            function onValueChanged() {
                root.viewModel.Value = (input.box as DateTextBoxModel).value;
            }
            function onTextChanged() {
                root.viewModel.Text = input.box.text;
            }
            function onEnforceValidation() {
                root.viewModel.enforceValidation();
            }
        }
        Connections {
            target: root.viewModel

            function onOpenPickerRequested() {
                picker.date = root.viewModel.pickerDate();
                picker.isDateDefined = root.viewModel.Value !== "";
                picker.open();
            }
            function onClearRequested() {
                if (!root.viewModel.IsNullAllowed)
                    return;
                (input.box as DateTextBoxModel).clear();
                root.viewModel.Value = "";
            }
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: input
        }
    }
}
