// Connects the report's signature areas and scrolling with the application. It is the last element of the page, so
// every area exists when it runs.
function openSignature(id) {
    try {
        window.Native("openSignature", id);
    } catch (error) {
        console.log(JSON.stringify({ message: String(error && error.message || error) }));
    }
}

function scrollToId(id) {
    const element = document.getElementById(id);
    if (element)
        element.scrollIntoView({ block: "start" });
}

// Once the report is refreshed after a signature, the focus goes back to the area that was signed.
function focusSignature(id) {
    for (const area of document.querySelectorAll("[data-signature-pad-area]")) {
        if (area.getAttribute("data-signature-pad-area") === id)
            area.focus();
    }
}

// An area is a button: Tab reaches it, and Enter or Space opens the pad as a click does.
for (const area of document.querySelectorAll("[data-signature-pad-area]")) {
    const id = area.getAttribute("data-signature-pad-area");
    area.setAttribute("role", "button");
    area.setAttribute("tabindex", "0");
    // Named by its signer and, until it is signed, the invitation to sign, which is all that it shows.
    const legend = area.querySelector("legend");
    const placeholder = area.querySelector("[data-signature-pad-placeholder]");
    const unsigned = placeholder && !placeholder.classList.contains("korvid-hide");
    area.setAttribute("aria-label", [legend && legend.textContent, unsigned && placeholder.textContent]
        .filter(Boolean).join(", "));
    area.addEventListener("click", () => openSignature(id));
    area.addEventListener("keydown", event => {
        if (event.key !== "Enter" && event.key !== " ")
            return;
        event.preventDefault();
        openSignature(id);
    });
}
