// The element factory. A package's build compiles element syntax into calls of Uiv1.create, which gives the
// { type, props, children } objects that pages are built from.

var Uiv1 = {};

// Compilers emit calls of this for spread attributes.
var __assign = Object.assign;

/** Element type -> function that adjusts the element's props in place. */
var intrinsicPostProcess = {};

(function () {
    "use strict";

    function flatten(children) {
        return children.flat(Infinity).filter(child => child !== null && child !== undefined);
    }

    function createIntrinsic(type, props, children) {
        if (Object.hasOwn(intrinsicPostProcess, type))
            intrinsicPostProcess[type](props ??= {});
        return { type, props, children: flatten(children) };
    }

    /** Follows the replacements of a generator until they end or one repeats. */
    function resolveGenerator(generator) {
        const replacements = Uiv1.__internal.customReplace;
        if (!replacements.has(generator))
            return generator;
        const seen = new Set();
        while (replacements.has(generator) && !seen.has(generator)) {
            seen.add(generator);
            generator = replacements.get(generator);
        }
        return generator;
    }

    function placeAs(element, props) {
        element.id = props.id;
        element.layout = props.layout;
        return element;
    }

    function describe(value) {
        if (value === null || value === undefined)
            return String(value);
        if (typeof value === "string")
            return "a text";
        return Array.isArray(value) ? "an array" : typeof value === "object" ? "an object" : `a ${typeof value}`;
    }

    function createGenerated(generator, props, children) {
        try {
            const component = resolveGenerator(generator);
            // Such as a component that an import did not find: the engine's own words would name this function.
            if (typeof component !== "function") {
                throw new TypeError(
                    `Uiv1.create needs an element's type as a text or a component as a function; it was given ${
                        describe(component)}.`);
            }
            const effectiveProps = Object.defineProperty({ ...props }, "children", {
                value: flatten(children), enumerable: false, writable: true, configurable: true,
            });
            const element = component(effectiveProps);
            if (element && typeof element !== "object") {
                throw new TypeError(`A component gives an element as an object, or nothing; ${
                    component.name ? `'${component.name}'` : "this one"} gave ${describe(element)}.`);
            }
            return element ? placeAs(element, props) : null;
        } catch (error) {
            // One failing component must not take the page with it.
            const errorProps = { errorMessage: error?.message, callstack: error?.stack };
            return placeAs(createIntrinsic("errorElement", errorProps, []), props);
        }
    }

    function formatCell(column, columnIndex, data) {
        try {
            return column.format(data);
        } catch (error) {
            return { columnIndex, message: error?.message, type: "errorCell" };
        }
    }

    /** What the table takes for a row or a column; it skips any other entry and names it in the log. */
    function isEntry(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value);
    }

    function requireArray(props, name) {
        if (!Array.isArray(props[name]))
            throw new TypeError(`'${name}' of a dataTableElement must be an array; it is ${describe(props[name])}.`);
    }

    intrinsicPostProcess.dataTableElement = function (props) {
        try {
            requireArray(props, "columns");
            requireArray(props, "rows");
            // An entry that is no row stays as it is, for the table to name; a column that the table skips gets no
            // cells, so that each row's cells stay under their columns.
            const columns = [...props.columns.entries()].filter(([, column]) => isEntry(column));
            props.rows = props.rows.map(row => !isEntry(row) ? row : {
                id: row.id,
                data: columns.map(([index, column]) => formatCell(column, index, row.data)),
            });
            props.errorMessage = null;
        } catch (error) {
            props.rows = [];
            props.errorMessage = error?.message;
        }
    };

    Uiv1.__internal = { customReplace: new Map() };

    Uiv1.create = function createElement(type, props, ...children) {
        return typeof type === "string" ? createIntrinsic(type, props, children)
                                        : createGenerated(type, props ?? {}, children);
    };
})();
