// The package's development server: it serves the scripts as they are being written, and tells a client that was
// started with "-devServer http://127.0.0.1:8472/" of every change, which the client then applies while it runs.
//
//     node examples/field-service/devserver.mjs [PORT, 0 for a free one] [PACKAGE FOLDER]
//
// A client fetches "index.js" and "configuration.json", follows "/ws" for notices, and on "ok" asks "update.json"
// for the chunk to load. The chunk runs the whole bundle again: registering a page again replaces its generator.
import { createHash } from "node:crypto";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const port = Number(process.argv[2] ?? 8472);
const folder = resolve(process.argv[3] ?? dirname(fileURLToPath(import.meta.url)));

// What the client's hot-reload module expects of a bundle: the module cache's `hot` object and the socket to the
// server. Status changes go to the handlers that the client adds.
const runtime = `(function () {
    const handlers = [];
    const setStatus = status => handlers.forEach(handler => handler(status));
    global.webpackHotUpdate = () => ["ready", "dispose", "apply"].forEach(setStatus);
    global.hotUpdateDone = () => setStatus("idle");
    const hot = {
        accept() {},
        addStatusHandler: handler => handlers.push(handler),
        check() {
            setStatus("check");
            const request = new XMLHttpRequest();
            request.open("GET", "update.json", true);
            request.onreadystatechange = function () {
                if (this.status !== 200)
                    return setStatus("fail");
                setStatus("prepare");
                const script = document.createElement("script");
                script.src = JSON.parse(this.responseText).chunk;
                document.head.appendChild(script);
            };
            request.send(null);
        },
    };
    global.webpack = { c: { 0: { hot } } };
    const socket = new WebSocket("ws://" + location.hostname + ":" + location.port + "/ws");
    socket.onmessage = event => {
        const message = JSON.parse(event.data);
        if (message.type === "invalid")
            console.log("[WDS] App updated. Recompiling...");
        if (message.type === "ok")
            hot.check();
    };
})();
`;

let bundle = "";
let revision = 0;
const sockets = new Set();

function textFrame(text) {
    const payload = Buffer.from(text);
    const header = payload.length < 126 ? Buffer.from([0x81, payload.length])
                                        : Buffer.from([0x81, 126, payload.length >> 8, payload.length & 0xff]);
    return Buffer.concat([header, payload]);
}

function tell(message) {
    for (const socket of sockets)
        socket.write(textFrame(JSON.stringify(message)));
}

const context = await esbuild.context({
    entryPoints: [join(folder, "src/index.tsx")],
    bundle: true,
    packages: "external",
    jsxFactory: "Uiv1.create",
    keepNames: true,
    target: "es2022",
    write: false,
    logLevel: "warning",
    plugins: [{
        name: "notify",
        setup(build) {
            build.onStart(() => tell({ type: "invalid" }));
            build.onEnd(result => {
                if (result.errors.length > 0)
                    return;
                bundle = result.outputFiles[0].text;
                revision += 1;
                console.log(`Bundle ${revision} is ready.`);
                tell({ type: "ok" });
            });
        },
    }],
});
await context.watch();

const server = createServer(async (request, response) => {
    const path = new URL(request.url, "http://localhost").pathname;
    const answer = (status, body, type = "application/javascript") => {
        response.writeHead(status, { "Content-Type": type, "Cache-Control": "no-store" });
        response.end(body);
    };
    if (path === "/index.js")
        return answer(200, runtime + bundle);
    if (path === "/update.json")
        return answer(200, JSON.stringify({ chunk: `update-${revision}.js` }), "application/json");
    if (/^\/update-\d+\.js$/.test(path)) {
        console.log(`A client fetched update ${revision}.`);
        return answer(200, `webpackHotUpdate(0, {});\n${bundle}\nhotUpdateDone();\n`);
    }
    if (path === "/configuration.json")
        return answer(200, await readFile(join(folder, "configuration.json")), "application/json");
    answer(404, "There is nothing at this address.", "text/plain");
});

server.on("upgrade", (request, socket) => {
    if (new URL(request.url, "http://localhost").pathname !== "/ws")
        return socket.destroy();
    const accept = createHash("sha1")
        .update(request.headers["sec-websocket-key"] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")
        .digest("base64");
    socket.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
                 `Sec-WebSocket-Accept: ${accept}\r\n\r\n`);
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
    socket.on("error", () => sockets.delete(socket));
    // A client only ever closes; its close frame is answered by ending the connection.
    socket.on("data", data => (data[0] & 0x0f) === 0x8 && socket.end());
});

server.listen(port, "127.0.0.1", () => console.log(`Serving the package on http://127.0.0.1:${server.address().port}/`));
