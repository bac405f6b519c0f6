import QtQuick
import Tambrel.Pages
import Tambrel.Theme
import Tambrel.Web

// The page of a wizard's report step: the report's white sheet on the theme's surroundings.
Rectangle {
    id: root

    required property HtmlTabViewModel viewModel

    function scrollToElementById(id: string) {
        controller.scrollToElementById(id);
    }

    color: Theme.Neutral_Intensity200

    HybridWebView {
        id: webView

        objectName: "WebView"
        anchors.fill: parent
        isTransparent: true
        isPageContent: true
    }

    HtmlReportStepController {
        id: controller

        view: webView
        viewModel: root.viewModel
    }
}
