import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// Lies over the sign-in page while its address gives no answer at all, which would leave the page white: says so, and
// loads the page again on request. A page that answers, even with an error of its own, shows as it is.
Rectangle {
    id: root

    required property HybridWebView webView
    // The web view's name for what went wrong, such as "ConnectionRefused"; empty while the page is fine.
    property string reason

    objectName: "signInPageUnreachable"
    visible: reason !== ""
    color: Theme.General_IntensityWhiteX1

    Connections {
        target: root.webView

        function onErrorOccurred(code: int, description: string) {
            if (code < 0)
                root.reason = description;
        }
        function onProgressChanged(percent: int) {
            if (percent === 0)
                root.reason = "";
        }
    }

    // Takes the clicks and the wheel, which would otherwise reach the empty page beneath.
    InputBarrier {}

    Column {
        x: Spacing.Gap32
        width: root.width - 2 * Spacing.Gap32
        anchors.verticalCenter: parent.verticalCenter
        spacing: Spacing.Gap16

        AppImage {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 160
            width: Math.min(parent.width, 160 * implicitWidth / Math.max(1, implicitHeight))
            source: Icon.SiteNotFoundError
        }

        FullTextLabel {
            objectName: "signInPageUnreachable.header"
            width: parent.width
            text: Texts.general("SignInPageUnreachable_Header")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.Neutral_Intensity900
            font.pixelSize: Device.Headline2
        }

        FullTextLabel {
            objectName: "signInPageUnreachable.text"
            width: parent.width
            text: Texts.general("SignInPageUnreachable_Text", root.reason)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.Neutral_Intensity600
        }

        TextButtonPositive {
            objectName: "signInPageUnreachable.retry"
            anchors.horizontalCenter: parent.horizontalCenter
            minWidth: 160
            text: Texts.general("Retry")
            onClicked: root.webView.Reload()
        }
    }
}
