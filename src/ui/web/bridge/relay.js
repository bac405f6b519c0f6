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
        // Tells whether an element has the focus once the page has next drawn: a drawing gives the focus to the
        // page's autofocus element before it runs the animation frame callbacks.
        tellFocus() {
            requestAnimationFrame(() => {
                const element = document.activeElement;
                const focused = element !== null && element !== document.body && element !== document.documentElement;
                host.then(port => port.tellFocus(focused));
            });
        },
    };
})();
