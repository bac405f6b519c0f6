import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The footer of a page without one: no buttons, only what every footer hosts (info bar, snackbar, floating action
// button, edit toolbar), and room for the bottom of the screen that the system keeps.
BaseFooterView {
    id: root

    required property NoFooterViewModel viewModel

    objectName: "noFooter"
    footerViewModel: viewModel

    Item {
        implicitHeight: Device.SafeInsets.bottom
        width: parent.width
        height: implicitHeight
    }
}
