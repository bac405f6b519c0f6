import QtQuick
import Tambrel.Screens
import Tambrel.Theme

// An information item that brings its own view-model, such as the signed-in user's card, shown by that one's view.
Item {
    id: root

    required property ApplicationInfoCustomViewItemAdapter viewModel

    implicitHeight: host.height

    ViewHost {
        id: host

        width: root.width
        viewModel: root.viewModel.View
    }
}
