import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// One attachment on black under a header whose button goes back, or closes the page where it is modal. The content
// below follows the attachment's transfer.
Rectangle {
    id: root

    required property ViewerViewModel viewModel

    objectName: "attachmentViewer"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        backButtonType: root.viewModel.IsNativeNavigation ? BackButtonType.Close : BackButtonType.Back
        isNativeNavigation: root.viewModel.IsNativeNavigation
        titleText: root.viewModel.Title
    }

    ViewHost {
        objectName: "ContentViewer"
        y: header.height
        width: root.width
        height: root.height - y
        viewModel: root.viewModel.ViewModel
    }
}
