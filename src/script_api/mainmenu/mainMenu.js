// The module "mainMenu/v1": the package's entries of the main menu.
"use strict";

exports.wrapNativeInterface = (native, global) => {
    const menuItemRegistry = {};
    const translate = key => global.require("localization/v1").t(key);

    class MainMenuItemBase {
        constructor(_caption, icon, id, isSidebarCapable) {
            this._caption = _caption;
            this.icon = icon;
            this.id = id;
            this.isSidebarCapable = isSidebarCapable;
        }

        get caption() {
            return translate(this._caption);
        }
    }

    // Else a member of another kind would fail in the client's words, or only when the user presses the entry.
    const members = [
        ["icon", "an icon's name", value => typeof value === "string"],
        ["isSidebarCapable", "true or false", value => typeof value === "boolean"],
        ["onPressedUri", "a page's address as a text", value => typeof value === "string"],
        ["onPressedAsync", "a function", value => typeof value === "function"],
    ];
    const refusedMember = item => {
        for (const [name, expected, fits] of members) {
            const value = item[name];
            if (value != null && !fits(value))
                return argumentError("registerMainMenuItem", `item.${name}`, expected, value);
        }
        return null;
    };

    return {
        MainMenuItemBase,
        registerMainMenuItem: item => {
            // It resolves once the client has the entry, so a refusal rejects as well.
            if (item === null || typeof item !== "object" || Array.isArray(item))
                return Promise.reject(argumentError("registerMainMenuItem", "item", "an object", item));
            const isDerived = item instanceof MainMenuItemBase;
            const key = isDerived ? item._caption : item.caption;
            // Else the menu would fail each time it shows the caption, far from the registration.
            if (typeof key !== "string")
                return Promise.reject(argumentError("registerMainMenuItem", "item.caption", "a text", key));
            // Else every entry without an id would be taken for the first one and left out without a word.
            const id = item.id;
            if (typeof id !== "string" || id === "") {
                const expected = typeof id === "string" ? "a text that is not empty" : "a text";
                return Promise.reject(argumentError("registerMainMenuItem", "item.id", expected, id));
            }
            // Checked before the id is taken, so that a refused entry blocks no later one of its id.
            const refused = refusedMember(item);
            if (refused)
                return Promise.reject(refused);
            if (!isDerived) {
                Object.defineProperty(item, "caption", { get: () => translate(key), configurable: true });
            }
            // The first entry of an id stays, also through a hot reload.
            if (Object.hasOwn(menuItemRegistry, item.id))
                return Promise.resolve();
            menuItemRegistry[item.id] = item;
            return native.registerMainMenuItem(item);
        },
    };
};
