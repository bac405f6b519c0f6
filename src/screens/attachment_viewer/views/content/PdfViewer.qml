import QtQuick
import Tambrel.Screens
import Tambrel.Theme
import Tambrel.Web

// A PDF document in the application's PDF page, which gets the file once it has loaded.
Item {
    id: root

    required property PdfViewModel viewModel

    objectName: "pdfViewer"

    HybridWebViewWithFileLoading {
        objectName: "WebView"
        anchors {
            fill: parent
            leftMargin: Device.SafeInsets.left
            rightMargin: Device.SafeInsets.right
            bottomMargin: Device.SafeInsets.bottom
        }
        // What the page says when the document cannot be read.
        webViewCustomJavaScript: "window.openErrorText = " + JSON.stringify(Texts.general("OpenPDFError").trim()) + ";"
        functionName: "openSimpleUrl"
        contentType: "application/pdf"
        uri: root.viewModel.PageUri
        fileUri: root.viewModel.FilePath
    }
}
