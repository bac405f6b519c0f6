import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Shell
import Tambrel.Theme

// An overlay that lies above every page and dialog; it takes the whole window, and a snackbar stands at its foot.
Item {
    id: root

    required property OverlayPage viewModel

    StatusBar.textColor: StatusBarTextColor.White

    ViewHost { anchors.fill: parent; viewModel: root.viewModel.Content }

    SnackbarView {
        objectName: "overlaySnackbar"
        x: Device.SafeInsets.left + 8
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right - 16
        y: root.height - Device.SafeInsets.bottom - height - 8
        viewModel: root.viewModel.Snackbar.Current
    }
}
