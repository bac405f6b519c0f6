import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// One attachment on black under a header whose button goes back, or closes the page where it is modal. The content
// below follows the attachment's transfer. A modal page lies over the whole window, so it brings the desktop title bar
// that it covers where the device is large as it is shown.
Rectangle {
    id: root

    required property ViewerViewModel viewModel
    property bool showDesktopTitleBar

    objectName: "attachmentViewer"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White
    Component.onCompleted: showDesktopTitleBar = viewModel.IsNativeNavigation
                           && Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop

    DesktopTitleBar {
        id: titleBar

        visible: root.showDesktopTitleBar
        width: root.width
    }

    BaseHeader {
        id: header

        y: titleBar.height
        width: root.width
        headerStyle: HeaderColorStyle.Black
        backButtonType: root.viewModel.IsNativeNavigation ? BackButtonType.Close : BackButtonType.Back
        isNativeNavigation: root.viewModel.IsNativeNavigation
        titleText: root.viewModel.Title
    }

    ViewHost {
        objectName: "ContentViewer"
        y: header.y + header.height
        width: root.width
        height: root.height - y
        viewModel: root.viewModel.ViewModel
    }
}
