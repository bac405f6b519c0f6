"use strict";

// Shows one PDF document as a column of pages as wide as the window. The first page is painted as soon as it is read;
// the others when they come near the visible part, and again at the new width after the window changes its size.

pdfjsLib.GlobalWorkerOptions.workerSrc = new URL("../build/pdf.worker.min.js", document.baseURI).href;

// The viewer sets its own text here after each load.
window.openErrorText = window.openErrorText || "There was an error opening this PDF file.";

const viewer = {
    document: null,
    loading: null,
    pages: [],
    observer: null,
    width: 0,
};

function pageWidth() {
    return Math.max(100, document.documentElement.clientWidth - 16);
}

function showFailure(error) {
    const failure = document.getElementById("failure");
    failure.textContent = window.openErrorText + "\n" + (error && error.message ? error.message : String(error));
    failure.hidden = false;
    document.body.dataset.state = "failed";
}

async function paint(entry) {
    if (entry.paintedWidth === viewer.width || entry.painting)
        return;
    entry.painting = true;
    try {
        const page = await viewer.document.getPage(entry.number);
        const unscaled = page.getViewport({ scale: 1 });
        const scale = viewer.width / unscaled.width;
        const viewport = page.getViewport({ scale: scale * window.devicePixelRatio });
        const canvas = document.createElement("canvas");
        canvas.width = Math.floor(viewport.width);
        canvas.height = Math.floor(viewport.height);
        await page.render({ canvasContext: canvas.getContext("2d"), viewport }).promise;
        entry.element.replaceChildren(canvas);
        entry.element.style.height = (unscaled.height * scale) + "px";
        entry.paintedWidth = viewer.width;
        entry.element.dataset.painted = "true";
        if (entry.number === 1)
            document.body.dataset.state = "painted";
    } catch (error) {
        if (entry.number === 1)
            showFailure(error);
    } finally {
        entry.painting = false;
    }
}

function layOut(firstPage) {
    viewer.width = pageWidth();
    const ratio = firstPage.height / firstPage.width;
    for (const entry of viewer.pages) {
        entry.element.style.width = viewer.width + "px";
        if (entry.paintedWidth === 0)
            entry.element.style.height = (viewer.width * ratio) + "px";
    }
}

async function openSimpleUrl(url) {
    if (viewer.loading)
        await viewer.loading.destroy();
    viewer.observer?.disconnect();
    const container = document.getElementById("pages");
    container.replaceChildren();
    document.getElementById("failure").hidden = true;
    document.body.dataset.state = "loading";
    viewer.pages = [];
    try {
        viewer.loading = pdfjsLib.getDocument({ url, isEvalSupported: false });
        viewer.document = await viewer.loading.promise;
        for (let number = 1; number <= viewer.document.numPages; ++number) {
            const element = document.createElement("div");
            element.className = "page";
            element.dataset.number = number;
            container.append(element);
            viewer.pages.push({ number, element, paintedWidth: 0, painting: false });
        }
        const first = await viewer.document.getPage(1);
        const size = first.getViewport({ scale: 1 });
        layOut(size);
        await paint(viewer.pages[0]);
        viewer.observer = new IntersectionObserver(entries => {
            for (const seen of entries) {
                if (seen.isIntersecting)
                    paint(viewer.pages[Number(seen.target.dataset.number) - 1]);
            }
        }, { rootMargin: "100% 0px" });
        for (const entry of viewer.pages.slice(1))
            viewer.observer.observe(entry.element);
        window.onresize = () => {
            clearTimeout(viewer.resizing);
            viewer.resizing = setTimeout(() => {
                layOut(size);
                for (const entry of viewer.pages) {
                    const box = entry.element.getBoundingClientRect();
                    if (box.bottom > -window.innerHeight && box.top < 2 * window.innerHeight)
                        paint(entry);
                }
            }, 150);
        };
    } catch (error) {
        showFailure(error);
    }
}
