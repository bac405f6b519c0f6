import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// A piece of HTML under a black header whose close button leaves the page. Only the bottom safe-area inset pads it.
Rectangle {
    id: root

    required property HtmlViewerViewModel viewModel

    objectName: "HtmlViewer"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        backButtonType: BackButtonType.Close
        isNativeNavigation: root.viewModel.IsNativeNavigation
        titleText: root.viewModel.Caption
    }

    HybridWebView {
        objectName: "HtmlWebView"
        y: header.height
        width: root.width
        height: root.height - y - Device.SafeInsets.bottom
        // Once: a later change of the text is not shown.
        source: root.viewModel.Source
        onShouldOverrideUrlLoading: request => {
            request.handled = root.viewModel.shouldOverrideUrlLoading(request.uri);
        }
    }

    // Such as that no application opens a telephone or mail link of the text.
    SnackbarView {
        objectName: "htmlViewerSnackbar"
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        y: root.height - height - Device.SafeInsets.bottom
        viewModel: root.viewModel.Snackbar.Current
    }
}
