import QtQuick
import Tambrel.Samples
import Tambrel.Theme

PopupView {
    id: root

    required property QuestionViewModel viewModel

    popup: viewModel
    animation: viewModel.IsSheet ? PopupAnimation.MoveFromBottom : PopupAnimation.Scale

    Rectangle {
        objectName: root.viewModel.Text
        x: (root.width - width) / 2
        y: (root.height - height) / (root.viewModel.IsSheet ? 1 : 2)
        width: 240
        height: 160
        color: Theme.General_IntensityWhite

        AppLabel { x: 16; y: 16; text: root.viewModel.Text }
        TextInput { objectName: "first"; y: 100; width: 100; activeFocusOnTab: true }
        TextInput { objectName: "second"; y: 130; width: 100; activeFocusOnTab: true }
    }
}
