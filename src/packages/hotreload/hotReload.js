// The module "hotReload/v1". A package that runs from a development server brings the server's update client, which
// expects a browser: this gives it the globals that it uses, over the native side of the module.
"use strict";

exports.wrapNativeInterface = (native, global, options) => {
    global.hotReloadEnabled = true;

    // The client writes its progress to the console, marked; the status bar shows it.
    const console = global.console;
    const log = console.log;
    console.log = line => {
        log.call(console, line);
        if (typeof line === "string" && line.includes("[WDS]"))
            native.notifyHmrStatus("log:" + line);
    };

    global.location = options.location;
    global.navigator = { userAgent: "" };
    global.self = global;
    global.postMessage = message => {
        if (typeof message === "string" && message.includes("webpackHotUpdate"))
            native.notifyHmrStatus("status:idle");
    };
    // There is no window to listen to and no timer: the client's reconnection attempts would only pile up.
    global.addEventListener = () => {};
    global.setTimeout = () => 0;

    global.WebSocket = class {
        constructor(url) {
            this.handle = native.createWebSocket(url, {
                onOpen: () => this.onopen?.({}),
                onClose: () => this.onclose?.({}),
                onMessage: data => this.onmessage?.({ data }),
            });
        }
    };

    // Sent as the handler is assigned, with the method and address that "open" gave before.
    global.XMLHttpRequest = class {
        open(method, url) {
            this.method = method;
            this.url = url;
        }

        send(body) {
            // Refused, not dropped: a request sent without the body that the client gave would be another request.
            if (body !== undefined && body !== null)
                throw new Error("A request to the development server cannot have a body.");
        }

        set onreadystatechange(handler) {
            native.request(this.method, this.url, (status, text) => {
                this.readyState = 4;
                this.status = status;
                this.responseText = text;
                handler.call(this);
            });
        }
    };

    // Script chunks come through a script element in the head.
    const head = { appendChild: script => native.loadScript(script.src) };
    global.document = Object.assign(global.document ?? {}, {
        head,
        getElementsByTagName: () => [head],
        createElement: () => ({ charset: "", src: "", crossOrigin: false }),
    });

    return {
        /** Lets the package's entry module take its own updates and report each step of them. */
        initialize() {
            const hot = () => global.webpack.c[0].hot;
            hot().accept(() => {});
            hot().addStatusHandler(status => {
                native.notifyHmrStatus("status:" + status);
                if (status === "apply") {
                    for (const handler of global.hotReloadOccurredHandler ?? [])
                        handler();
                    native.prepareHotReload();
                }
                if (status === "idle")
                    hot().accept(() => {});
            });
        },
    };
};
