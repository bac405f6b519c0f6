import QtQuick
import Tambrel.Edits
import Tambrel.EditSamples
import Tambrel.Theme

// A bare frame around a line of input: enough to see what the edit's view-model tells a view.
Column {
    id: root

    required property NoteEditViewModel viewModel

    readonly property bool invalid: viewModel.CurrentVisualState === VisualState.Invalid
                                    || viewModel.CurrentVisualState === VisualState.InvalidDb

    objectName: viewModel.Id
    spacing: 4

    AppLabel {
        objectName: "caption"
        text: root.viewModel.Caption
        color: Theme.Neutral_Intensity700
        font.pixelSize: Device.Caption
    }
    Rectangle {
        objectName: "editBorder"
        width: root.width
        height: input.implicitHeight + 20
        radius: 4
        color: Theme.General_IntensityWhiteX1
        border.width: root.viewModel.CurrentVisualState === VisualState.ValidFocused ? 2 : 1
        border.color: root.invalid ? Theme.Danger_Intensity400
                                   : root.viewModel.IsFocused ? Theme.Primary_Intensity500 : Theme.Neutral_Intensity300

        TextInput {
            id: input
            objectName: "input"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            text: root.viewModel.Value
            readOnly: root.viewModel.ReadOnly
            color: Theme.Neutral_Intensity900
            font.pixelSize: Device.Body1
            onTextEdited: root.viewModel.Value = text
        }
    }
    AppLabel {
        objectName: "assistiveText"
        text: root.viewModel.CurrentAssistiveText
        color: root.invalid ? Theme.Danger_Intensity400 : Theme.Neutral_Intensity700
        font.pixelSize: Device.Caption
    }
}
