import QtQuick
import Tambrel.Samples
import Tambrel.Theme

AppLabel {
    required property NoteViewModel viewModel

    objectName: "short"
    text: viewModel.Text
}
