import QtQuick
import Tambrel.Samples

// Not part of the module: qmllint has to reject each of these bindings.
Text {
    id: root

    required property OrderViewModel viewModel

    text: root.viewModel.CustomerNmae
    objectName: root.viewModel.Total.Txet
    enabled: root.viewModel.ClearTags.CanExceute
    z: root.viewModel.Tags.Cuont
}
