import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// An information item: its caption over its value.
Column {
    id: root

    required property ApplicationInfoKeyValueItemAdapter viewModel

    objectName: viewModel.Key

    AppLabel {
        objectName: "key"
        width: root.width
        text: root.viewModel.Key
        color: Theme.General_IntensityWhite
    }

    AppLabel {
        objectName: "value"
        width: root.width
        text: root.viewModel.Value
        color: Theme.Neutral_Intensity600
        font.pixelSize: Device.Label
    }
}
