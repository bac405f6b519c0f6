import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// One showing of a screen in the sign-in overlay, through the screen's own view.
Item {
    id: root

    required property LoginUiContent viewModel

    ViewHost {
        anchors.fill: parent
        viewModel: root.viewModel.Screen
    }
}
