// Carries the bridge's calls and replies. It runs in an isolated world, so the page cannot reach the web channel, and
// it names its document, so a reply that comes after a navigation finds nobody.
window.tambrelRelay ??= (function () {
    "use strict";

    const documentId = crypto.getRandomValues(new Uint32Array(4)).join("-");
    const host = new Promise(resolve =>
        new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.host)));

    window.addEventListener("tambrel-call", event => {
        const text = String(event.detail);
        host.then(port => port.post(documentId, text));
    });

    return {
        reply(addressee, text) {
            if (addressee === documentId)
                window.dispatchEvent(new CustomEvent("tambrel-reply", { detail: text }));
        },
    };
})();
