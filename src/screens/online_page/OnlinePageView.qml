import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// A web page of the backend between the online header and a toolbar: open in the browser, back, forward and reload.
// While an error shows, the error view takes the web view's place. Only the side safe-area insets pad the page.
Rectangle {
    id: root

    required property OnlinePageViewModel viewModel
    // Left free below the toolbar where the page's place asks for it, as beside the phone's menu bar.
    readonly property real marginBottom: PageContext.current.FooterMarginBottom

    objectName: "OnlinePage"
    color: "transparent"

    Rectangle {
        width: root.width
        height: root.height - root.marginBottom
        color: "white"
    }

    OnlinePageHeader {
        id: header

        objectName: "header"
        z: 1
        width: root.width
        title: root.viewModel.Title
        progress: root.viewModel.Progress
        isProgressVisible: root.viewModel.IsProgressVisible

        Shadow { elevation: 16 }
    }

    Item {
        id: content

        x: Device.SafeInsets.left
        y: header.height
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: toolbar.y - y

        HybridWebView {
            id: webView

            objectName: "WebView"
            anchors.fill: parent
            visible: !root.viewModel.IsErrorVisible
            isPageContent: true
            uri: root.viewModel.Uri
            usesApplicationCookies: true
            webViewCustomJavaScript: root.viewModel.WebViewCustomJavaScript
            onUriChanged: root.viewModel.Uri = uri
        }

        OnlinePageErrorView {
            anchors.fill: parent
            visible: root.viewModel.IsErrorVisible
            viewModel: root.viewModel.ErrorViewModel
        }
    }

    OnlinePageWebViewAdapter {
        webView: webView
        model: root.viewModel
    }

    // Such as that no application opens a telephone or mail link of the page.
    SnackbarView {
        objectName: "onlinePageSnackbar"
        z: 1
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        y: toolbar.y - height
        viewModel: root.viewModel.Snackbar.Current
    }

    Rectangle {
        id: toolbar

        objectName: "toolbar"
        z: 1
        y: root.height - root.marginBottom - height
        width: root.width
        height: 1 + buttons.height + Device.SafeInsets.bottom
        // The bars' surface colour, as the header's: plain white stays white in the dark theme, where the icons and
        // the title are light.
        color: Theme.General_IntensityWhiteX1

        Shadow { elevation: 8 }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.Neutral_Intensity200
        }

        Item {
            id: buttons

            x: Device.SafeInsets.left
            y: 1
            width: parent.width - Device.SafeInsets.left - Device.SafeInsets.right
            height: reload.implicitHeight

            OnlinePageToolbarButton {
                objectName: "footer.openin"
                Accessible.name: Texts.general("Accessible_OpenInBrowser")
                primaryImageSource: Icon.LinkExternal
                tapCommand: root.viewModel.OpenInExternalBrowser
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Spacing.Gap40

                OnlinePageToolbarButton {
                    objectName: "footer.backward"
                    Accessible.name: Texts.general("Accessible_GoBackward")
                    primaryImageSource: Icon.ChevronLeft
                    tapCommand: root.viewModel.GoBackwardAsync
                    isAvailable: root.viewModel.CanGoBackward
                }

                OnlinePageToolbarButton {
                    objectName: "footer.forward"
                    Accessible.name: Texts.general("Accessible_GoForward")
                    primaryImageSource: Icon.ChevronRight
                    tapCommand: root.viewModel.GoForwardAsync
                    isAvailable: root.viewModel.CanGoForward
                }
            }

            OnlinePageToolbarButton {
                id: reload

                objectName: "footer.reload"
                anchors.right: parent.right
                Accessible.name: Texts.general("Accessible_Reload")
                primaryImageSource: Icon.Reload
                tapCommand: root.viewModel.Reload
            }
        }
    }
}
