// The page's side of the bridge. It runs in the page's own world after every load, and talks to relay.js through events.
(function () {
    "use strict";

    // A jump within the document counts as a load, and must not lose the callbacks that are waiting.
    const installed = Symbol.for("tambrel.bridge");
    if (!window[installed]) {
        window[installed] = true;

        const send = message => {
            window.callData = JSON.stringify(message);
            window.dispatchEvent(new CustomEvent("tambrel-call", { detail: window.callData }));
        };
        window.callData = undefined;
        window.getCallData = () => window.callData;
        window.NativeFuncs = [];
        window.Native = (action, data) => send({ a: action, d: data });
        window.NativeFunc = (action, data, callback) =>
            send({ a: action, d: data, c: window.NativeFuncs.push(callback) - 1 });

        window.addEventListener("tambrel-reply", event => {
            const [index, results] = JSON.parse(event.detail);
            window.NativeFuncs[index]?.(...results);
        });
    }

    if (typeof window.NativeFuncsReady === "function")
        window.NativeFuncsReady();
})();
