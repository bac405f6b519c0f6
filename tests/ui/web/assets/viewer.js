var shown = [];

function get(url) {
    return new Promise(resolve => {
        const request = new XMLHttpRequest();
        request.onload = () => resolve(request.getResponseHeader("Content-Type") + " " + request.responseText);
        request.onerror = () => resolve("failed");
        request.open("GET", url);
        request.send();
    });
}

async function show(url) {
    shown.push(await get(url));
    Native("shown");
}

function loadText(text) {
    shown.push(text);
    Native("shown");
}
