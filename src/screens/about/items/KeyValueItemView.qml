import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// An information item: its caption over its value. Both pages that show one are black in either theme, where the
// labels' own dark text would not show.
Column {
    id: root

    required property ApplicationInfoKeyValueItemAdapter viewModel

    objectName: viewModel.Key

    AppLabel {
        objectName: "Key"
        width: root.width
        text: root.viewModel.Key
        color: Theme.General_IntensityWhite
    }

    AppLabel {
        objectName: "Value"
        width: root.width
        text: root.viewModel.Value
        color: Theme.Neutral_Intensity600
        font.pixelSize: Device.Label
    }
}
