import QtQuick
import Tambrel.Pages
import Tambrel.Web

// The page of a wizard's report step, on white.
Rectangle {
    id: root

    required property HtmlTabViewModel viewModel

    function scrollToElementById(id: string) {
        controller.scrollToElementById(id);
    }

    color: "white"

    HybridWebView {
        id: webView

        objectName: "WebView"
        anchors.fill: parent
    }

    HtmlReportStepController {
        id: controller

        view: webView
        viewModel: root.viewModel
    }
}
