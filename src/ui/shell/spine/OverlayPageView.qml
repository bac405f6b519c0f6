import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// An overlay that lies above every page and dialog; it takes the whole window.
Item {
    id: root

    required property OverlayPage viewModel

    ViewHost { anchors.fill: parent; viewModel: root.viewModel.Content }
}
