import QtQuick
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// A text in a read-only editor, or an HTML file as it is written but with nothing of it running, on white.
Item {
    id: root

    required property WebViewModel viewModel

    objectName: "webViewer"

    Rectangle {
        anchors {
            fill: parent
            margins: Spacing.Gap16
            leftMargin: Spacing.Gap16 + Device.SafeInsets.left
            rightMargin: Spacing.Gap16 + Device.SafeInsets.right
            bottomMargin: Spacing.Gap16 + Device.SafeInsets.bottom
        }
        color: "white"

        HybridWebViewWithFileLoading {
            id: web

            objectName: "WebView"
            anchors.fill: parent
            isContentInert: root.viewModel.IsContentInert
            functionName: "loadContent"
            contentType: "text/plain"
            source: root.viewModel.FileContent
            fileUri: root.viewModel.FilePath
            jsFunctionName: root.viewModel.JsFunctionName
            // Also after a load that the page made itself; both page functions may run again.
            onLoadFinished: web.ShowFile()
        }
    }
}
