// The module "views/v1": the package's pages, the navigation between them, dialogs, snackbars and the boxed-text
// glyphs.
"use strict";

const boxedCharacters = /^[A-Za-z0-9ÄäÖöÜü :\-\/\\@<>;=$€#!&%'*+,.~¢£¥¨µ·|]+$/;

exports.wrapNativeInterface = (native, global) => {
    const pageRegistry = {};

    // The package configuration gives a page's fixed props: its "props" member, or else the entry itself.
    const configuredProps = name => {
        const entry = global._pageConfiguration?.[name];
        if (entry === null || typeof entry !== "object")
            return undefined;
        return entry.props !== null && typeof entry.props === "object" ? entry.props : entry;
    };

    // JSON.stringify's own refusals of a BigInt or a cycle name neither the function nor the argument.
    const toJson = (functionName, argumentName, value) => {
        if (value === undefined)
            return null;
        try {
            return JSON.stringify(value);
        } catch {
            throw argumentError(functionName, argumentName, "a value that JSON can hold", value);
        }
    };

    const isObject = value => value !== null && typeof value === "object" && !Array.isArray(value);

    // Props or options of another kind would reach the page as an empty object, or as the indexes of an array. A NaN
    // or an infinity would reach it as null, as JSON has no such number.
    const checkPageArguments = (functionName, props, options) => {
        if (props != null && !isObject(props))
            throw argumentError(functionName, "props", "an object", props);
        if (options != null && !isObject(options))
            throw argumentError(functionName, "options", "an object", options);
        for (const [key, value] of Object.entries(props ?? {}))
            if (typeof value === "number" && !Number.isFinite(value))
                throw new TypeError(`The prop '${key}' of ${functionName} must be a finite number; it is ${value}.`);
    };

    // `functionName` is the one that the script called, which every refusal names.
    const pageUri = (functionName, page, props, options) => {
        if (typeof page !== "function")
            throw argumentError(functionName, "page", "a page's function", page);
        checkPageArguments(functionName, props, options);
        const propsJson = toJson(functionName, "props", props);
        const optionsJson = toJson(functionName, "options", options);
        return new global.URL(native.createPageUri(page.name, propsJson, optionsJson, functionName));
    };

    // A session of another kind registers the page without one, so its saves commit at once: the author hears of it,
    // and the page still opens.
    const checkRegistrationOptions = options => {
        const unheld = (argumentName, expected, value) =>
            console.warn(`${argumentError("registerPage", argumentName, expected, value).message} ` +
                         "The page runs without a transient session.");
        if (options == null)
            return;
        if (!isObject(options))
            throw argumentError("registerPage", "options", "an object { transientSession }", options);
        const session = options.transientSession;
        if (session == null)
            return;
        if (!isObject(session))
            return unheld("options.transientSession", "an object { id }", session);
        if (typeof session.id !== "string")
            unheld("options.transientSession.id", "a text", session.id);
    };

    // A snackbar of null, or of a blank text, would show an empty bar, and one with an action of the wrong kind a button without a caption.
    const checkSnackbar = (message, options, action) => {
        const refuse = (name, expected, value) => {
            throw argumentError("showSnackbar", name, expected, value);
        };
        if (typeof message !== "string")
            refuse("message", "a text", message);
        if (message.trim() === "")
            throw new TypeError("The argument 'message' of showSnackbar must say something; it is " +
                (message === "" ? "an empty text." : "a blank text."));
        if (action != null) {
            if (!isObject(action))
                refuse("action", "an object { text, actionAsync, colorStyle }", action);
            if (typeof action.text !== "string")
                refuse("action.text", "a text", action.text);
            if (action.actionAsync != null && typeof action.actionAsync !== "function")
                refuse("action.actionAsync", "a function", action.actionAsync);
            if (action.colorStyle != null && typeof action.colorStyle !== "string")
                refuse("action.colorStyle", "a colour style's name", action.colorStyle);
        } else if (options != null) {
            if (!isObject(options))
                refuse("options", "an object { smallSize }", options);
            if (options.smallSize != null && typeof options.smallSize !== "boolean")
                refuse("options.smallSize", "true or false", options.smallSize);
        }
    };

    // The device functions are those of the platform module; without it they reject.
    const device = name => (...args) => {
        const platform = global.apiregistry["platform/v1"];
        return platform ? platform[name](...args) : native[name](...args);
    };

    return {
        registerPage: (page, preprocessing, options) => {
            const name = page?.name;
            if (typeof page !== "function" || !name)
                throw new Error("Custom Pages need to be implemented with named functions");
            if (preprocessing != null && typeof preprocessing !== "function")
                throw argumentError("registerPage", "preprocessing", "a function", preprocessing);
            checkRegistrationOptions(options);
            // A page registered again, as by a hot reload, keeps its native registration and gets the new generator.
            if (Object.hasOwn(pageRegistry, name)) {
                pageRegistry[name] = page;
                return;
            }
            const forwarder = (props, ...rest) => {
                const configured = configuredProps(name);
                const merged = configured ? { ...props, ...configured } : props;
                return pageRegistry[name](merged, ...rest);
            };
            // Known only once the client took it, so that a refused registration blocks no later one.
            native.registerPage(name, forwarder, preprocessing, options);
            pageRegistry[name] = page;
        },
        showPageAsync: (page, props, options) => {
            try {
                if (typeof page !== "function")
                    throw argumentError("showPageAsync", "page", "a page's function", page);
                checkPageArguments("showPageAsync", props, options);
            } catch (error) {
                return Promise.reject(error);
            }
            return native.showPageAsync(page.name, props, options);
        },
        getNavigationUri: (page, props, options) => pageUri("getNavigationUri", page, props, options),
        returnToPageAsync: (param1, options) => {
            if (typeof param1 === "function")
                return native.returnToPageByUriAsync(pageUri("returnToPageAsync", param1, {}, options));
            if (param1 instanceof global.URL)
                return native.returnToPageByUriAsync(param1);
            throw new Error(`Unsupported type of param1! (typeof: ${typeof param1} )`);
        },

        showSnackbar: (message, options, action) => {
            checkSnackbar(message, options, action);
            native.showSnackbar(message, options, action);
        },
        callPhoneNumberAsync: device("callPhoneNumberAsync"),
        sendEmailAsync: device("sendEmailAsync"),
        showOnlinePageAsync: (uri, title) => native.showOnlinePageAsync(uri, title),
        showOnlinePageInSystemBrowserAsync: uri => native.showOnlinePageInSystemBrowserAsync(uri),
        openAppByUriAsync: device("openAppByUriAsync"),
        navigateToAddressAsync: device("navigateToAddressAsync"),
        // A text that is none would be a button without a caption, and no array a dialog without buttons.
        showSelectionDialogAsync: (title, texts, cancel, destruction) => {
            // Else the client would show the dialog without a title, as for an empty one.
            if (title === undefined || title === null)
                return Promise.reject(argumentError("showSelectionDialogAsync", "title", "a text", title));
            if (!Array.isArray(texts))
                return Promise.reject(argumentError("showSelectionDialogAsync", "texts", "an array of texts", texts));
            const index = texts.findIndex(text => typeof text !== "string");
            if (index >= 0) {
                return Promise.reject(
                    argumentError("showSelectionDialogAsync", `texts[${index}]`, "a text", texts[index]));
            }
            return native.showSelectionDialogAsync(title, texts, cancel, destruction);
        },
        showDialogAsync: (title, message, options, cancel) => {
            if (title === undefined || title === null)
                return Promise.reject(argumentError("showDialogAsync", "title", "a text", title));
            return Array.isArray(options)
                ? native.showDialogAsync(title, message, options, cancel)
                : Promise.reject(argumentError("showDialogAsync", "options", "an array of options { id, name, color }",
                    options));
        },
        getDeviceInfoAsync: device("getDeviceInfoAsync"),
        scanBarcodeAsync: options => native.scanBarcodeAsync(options),
        scanBarcodeAndShowResultAsync: options => native.scanBarcodeAndShowResultAsync(options),
        startSearch: native.startSearch,
        startSearchWithBarcodeScanner: native.startSearchWithBarcodeScanner,

        b: text => {
            if (typeof text !== "string" || !boxedCharacters.test(text))
                throw new Error("Invalid characters used in boxed string:");
            if (/^[0-9]$/.test(text))
                return String.fromCharCode(0xe080 + Number(text));
            return Array.from(`[${text}]`, c => String.fromCharCode(c.charCodeAt(0) + 0xe000)).join("");
        },
    };
};
