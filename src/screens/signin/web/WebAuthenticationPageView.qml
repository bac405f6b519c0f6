import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// The identity provider's sign-in page on a card over the window, with a close button above it and, below it, a
// button that takes the page to the user's own browser. A phone gives it the whole window.
PopupView {
    id: root

    required property WebAuthenticationPageViewModel viewModel
    readonly property real margin: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop ? Spacing.Gap32 : 0

    objectName: "WebAuthenticationPage"
    popup: viewModel
    Accessible.name: Texts.general("Accessible_SignInPage")

    // The page has the keyboard while the user signs in, and keeps Escape to itself.
    Shortcut {
        sequence: "Escape"
        onActivated: root.viewModel.HandleBackButton()
    }

    Rectangle {
        id: card

        objectName: "card"
        width: Math.min(960, root.width - 2 * root.margin)
        height: Math.min(860, root.height - 2 * root.margin)
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        radius: root.margin > 0 ? 8 : 0
        color: Theme.General_IntensityWhiteX1
        clip: true

        Shadow { elevation: 8; radius: card.radius }

        Item {
            id: header

            width: card.width
            height: 48

            ImageButtonEx {
                objectName: "header.close"
                Accessible.name: Texts.general("ButtonClose")
                anchors.right: parent.right
                anchors.rightMargin: Spacing.Gap4
                anchors.verticalCenter: parent.verticalCenter
                primaryImageSource: Icon.Close
                size: Device.Icon24
                svgPadding: Spacing.Gap8
                isBackgroundCircular: true
                backgroundColor: "transparent"
                svgFillColor: Theme.Neutral_Intensity900
                tapCommand: root.viewModel.Close
            }
        }

        // Between the two bars in the order of the Tab key too. It has the keys as the page opens: the provider's
        // page puts its own focus where the user begins, as on the first account.
        HybridWebView {
            id: webView

            objectName: "WebView"
            y: header.height
            width: card.width
            height: footer.y - y
            isPageContent: true
            uri: root.viewModel.Uri
            usesApplicationCookies: true
            onUriChanged: root.viewModel.Uri = uri
            onShouldOverrideUrlLoading: request => {
                request.handled = root.viewModel.ShouldOverrideUrlLoading(request.uri);
            }
        }

        Item {
            id: footer

            y: card.height - height
            width: card.width
            height: 52

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.General_IntensityOutline
            }

            ImageButtonEx {
                objectName: "footer.openin"
                Accessible.name: Texts.general("Accessible_OpenInBrowser")
                anchors.left: parent.left
                anchors.leftMargin: Spacing.Gap8
                anchors.verticalCenter: parent.verticalCenter
                primaryImageSource: Icon.LinkExternal
                size: Device.Icon24
                svgPadding: Spacing.Gap8
                isBackgroundCircular: true
                backgroundColor: "transparent"
                svgFillColor: Theme.Primary_Intensity400
                tapCommand: root.viewModel.OpenInExternalBrowser
            }
        }

        SignInPageUnreachableView {
            y: webView.y
            width: webView.width
            height: webView.height
            webView: webView
        }
    }
}
