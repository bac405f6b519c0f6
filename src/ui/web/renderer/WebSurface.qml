import QtQuick
import QtWebEngine // qmllint disable import
import Tambrel.Web

// The browser inside a HybridWebView. Qt offers it to QML only; HybridWebViewRenderer drives it.
WebEngineView {
    id: root

    required property int isolatedWorld
    required property bool isContentInert
    required property bool isTransparent

    signal downloadOffered(url address, string mimeType)
    signal windowRequested(url address)
    signal launchRequested(url address)
    signal titleRead(string text)
    signal crashed

    function run(script: string, isolated: bool) {
        root.runJavaScript(script, isolated ? root.isolatedWorld : 0);
    }

    // The browser's `title` is the address for a page that has none. Going back to a page, it may not change at all.
    function readTitle() {
        root.runJavaScript("document.title", root.isolatedWorld, text => root.titleRead(text ?? ""));
    }

    // A page that nobody has touched must not start other applications. (`isActive` is false again by now.)
    function launchIfUsed(address: url) {
        root.runJavaScript("navigator.userActivation.hasBeenActive", root.isolatedWorld, wasUsed => {
            if (wasUsed === true)
                root.launchRequested(address);
        });
    }

    anchors.fill: parent
    // The one item of its view's focus scope.
    focus: true
    backgroundColor: root.isTransparent ? "transparent" : "white"
    settings.autoLoadIconsForPage: false
    settings.errorPageEnabled: false
    settings.localContentCanAccessFileUrls: false
    // Only the page's own: the application's scripts run in worlds of their own.
    settings.javascriptEnabled: !root.isContentInert
    // Otherwise a sign-in that redirects without a click would never be reported. The renderer rejects them all.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onTitleChanged: root.readTitle()
    onNewWindowRequested: request => {
        if (request.userInitiated)
            root.windowRequested(request.requestedUrl);
    }
    onRenderProcessTerminated: status => {
        if (status !== WebEngineView.NormalTerminationStatus)
            root.crashed();
    }
    // The rest of the browser's menu (view source, save page) leads nowhere here.
    onContextMenuRequested: request => request.accepted = !request.isContentEditable && request.selectedText === ""
    // Without a handler, whatever a page prints would land in the log.
    onJavaScriptConsoleMessage: {}

    Connections {
        target: root.profile

        function onDownloadRequested(download) {
            root.downloadOffered(download.url, download.mimeType);
        }
    }
}
