/* Gives an online page its host object. It is injected as one line: no line comments, and no missing semicolons. */
if (document.head && !document.querySelector('meta[name=viewport]')) {
    const viewport = document.createElement('meta');
    viewport.setAttribute('name', 'viewport');
    viewport.setAttribute('content', 'width=device-width');
    viewport.setAttribute('initial-scale', '1.0');
    viewport.setAttribute('maximum-scale', '1.0');
    viewport.setAttribute('minimum-scale', '1.0');
    viewport.setAttribute('user-scalable', 'no');
    document.head.appendChild(viewport);
}

function OverrideCss() {
    const style = document.createElement('style');
    style.type = 'text/css';
    style.textContent = $(Style);
    document.head.appendChild(style);
}

function AdaptHeight(textarea) {
    const style = getComputedStyle(textarea);
    const padding = parseInt(style.paddingTop, 10) + parseInt(style.paddingBottom, 10);
    textarea.style.height = (textarea.scrollHeight - padding) + 'px';
}

function GetAllTextareas() {
    return Array.from(document.getElementsByTagName('textarea'));
}

function InitializeTextareas(textareas) {
    for (const textarea of textareas) {
        AdaptHeight(textarea);
        for (const name of ['keypress', 'keyup', 'keydown', 'change', 'paste', 'cut'])
            textarea.addEventListener(name, () => AdaptHeight(textarea));
    }
}

/* Beside the page's own resize handler, which keeps working. */
window.addEventListener('resize', () => GetAllTextareas().forEach(textarea => AdaptHeight(textarea)));
InitializeTextareas(GetAllTextareas());

Host = { $(Members) };
Companion = Host;
try {
    $A.addValueProvider('$Companion', Companion);
    $A.addValueProvider('$Host', Host);
} catch (ignored) {
    /* Only pages of that framework have it. */
}

if (typeof onHostInitialized === 'function')
    onHostInitialized();
if (typeof onCompanionInitialized === 'function')
    onCompanionInitialized();
