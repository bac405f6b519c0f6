import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A time of day in the edit's frame: typed as "09:30", or picked on the clock that the button at the frame's end
// opens, which offers the minutes of the edit's interval.
KorvidEditBorder {
    id: root

    required property SingleTimeEditViewModel viewModel

    objectName: viewModel.Id
    editViewModel: viewModel
    trailingView: TrailingViewBaseButton {
        objectName: "openTimePicker"
        Accessible.name: Texts.general("Accessible_OpenTimePicker")
        primaryImageSource: Icon.Clock
        tapCommand: root.viewModel.OpenPicker
        // A read-only edit keeps the icon of its kind, which opens nothing.
        inputTransparent: root.viewModel.ReadOnly

        KorvidNativeTimePicker {
            id: picker

            objectName: "timePicker"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            interval: root.viewModel.Interval
            onTimeSelected: time => root.viewModel.pickTime(time)
        }
    }

    TimeTextBox {
        id: input

        objectName: "timeEditor"
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized
        readOnly: root.viewModel.ReadOnly
        placeholderText: root.viewModel.IsFocused ? root.viewModel.FormatHintTime : ""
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
            target: input.box as TimeTextBoxModel

            function onValueChanged() {
                root.viewModel.Value = (input.box as TimeTextBoxModel).value;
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
                picker.time = root.viewModel.pickerTime();
                picker.open();
            }
        }
        EditFocusRequests {
            viewModel: root.viewModel
            input: input
        }
    }
}
