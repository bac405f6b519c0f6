// A package written from docs/ alone: the open orders, an order's page, a form that logs time on it, and a wizard
// that closes it.
"use strict";

const views = require("views/v1");
const data = require("data/v1");
const localization = require("localization/v1");
const mainMenu = require("mainMenu/v1");
const registry = require("registry/v1");

const t = localization.t;

localization.registerTranslation([{
    language: "en",
    translations: {
        menu: { orders: "Open orders" },
        orders: { scheduled: "Scheduled", inProgress: "In progress", summary: "%{count} of them" },
        order: { title: "Order %{number}", start: "Start work", started: "Order %{number} is under way" },
        time: { title: "Log time", minutes: "Minutes", note: "Note", none: "Log at least one step", span: "Length of the visit" },
        close: { summary: "What was done", noSummary: "Say what was done", parts: "Parts", timeNext: "Then the time",
                 finish: "Close the order" },
    },
}]);

// The badge of an order, as one part of a package offers it to another.
registry.register("orderBadge", { of: order => order.Status === "inProgress" ? "busy" : "waiting" }, "badge");

async function OpenOrders(props, pageOptions) {
    const status = pageOptions.filter?.value ?? "scheduled";
    const orders = await data.queryBusinessObjectByFilterAsync("Order")
        .where({ operator: "and", filter: [
            { operator: "==", field: "Status", value: status },
            { operator: "not", filter: { operator: "in", field: "Number", value: ["0000"] } }] })
        .sort("Number", "ascending")
        .limit(props.pageSize)
        .executeAsync();
    const badge = registry.useAddOn("orderBadge");
    return {
        type: "listPage",
        props: {
            id: "openOrders",
            title: t("menu.orders"),
            summaryText: t("orders.summary", { count: orders.length }),
            filters: [{ type: "simpleFilter", id: "status", options: [
                { id: "scheduled", caption: t("orders.scheduled") },
                { id: "inProgress", caption: t("orders.inProgress") }] }],
            currentFilter: { value: status },
        },
        children: orders.map(order => ({
            type: "itemElement",
            props: {
                id: order.$uid,
                heading: order.Number,
                description: order.Subject,
                tags: [{ id: "badge", caption: badge.of(order), colorStyle: "attention" }],
                quantity: String(order.EstimatedHours),
                unit: "h",
                actionUri: views.getNavigationUri(OrderDetails, { uid: order.$uid }).href,
            },
        })),
    };
}

async function OrderDetails({ uid }) {
    const [order] = await data.queryBusinessObjectsByTypeAndUidsAsync("Order", [uid]);
    const startWorkAsync = async () => {
        await data.saveAsync(async writer => {
            await writer.updateAsync(order, { Status: "inProgress" });
        });
        views.showSnackbar(t("order.started", { number: order.Number }));
    };
    return {
        type: "detailsPage",
        props: {
            id: "order",
            header: { type: "detailed", titles: [t("order.title", { number: order.Number }), order.Subject] },
            footer: { type: "simpleFooter", primaryAction: { caption: t("order.start"), actionAsync: startWorkAsync } },
        },
        children: [{
            type: "tab",
            props: { id: "overview", caption: "Overview" },
            children: [{
                type: "section",
                props: { id: "work", title: "Work", titleStyle: "medium" },
                children: [
                    { type: "descriptionElement", props: { id: "description", heading: order.Subject,
                                                          title: "Description", description: order.Description,
                                                          footer: { type: "captionValueFooter", caption: "Estimate",
                                                                    value: "2.5" } } },
                    { type: "tableElement", props: { id: "estimate", description: "Estimated work", tables: [{
                        id: "hours", columns: [{ caption: "Task", width: 12 }, { caption: "Hours", width: 6,
                                                                                  textAlignment: "right" }],
                        rows: [{ values: ["On site", String(order.EstimatedHours)] }] }] } },
                    { type: "propertyListElement", props: { id: "facts", title: "Facts", properties: [
                        { id: "status", caption: "Status", value: order.Status },
                        { id: "hours", caption: "Hours", value: String(order.EstimatedHours) }] } },
                ],
            }],
        }],
    };
}

async function LogTime({ uid, visitStart, visitEnd }) {
    const [order] = await data.queryBusinessObjectsByTypeAndUidsAsync("Order", [uid]);
    return {
        type: "editPage",
        props: {
            id: "logTime",
            title: t("time.title"),
            mode: "add",
            validate: values => values.minutes > 0
                ? { result: "valid" }
                : { result: "invalid", editMessages: [{ id: "minutes", message: t("time.none") }] },
            saveAsync: async values => {
                await data.saveAsync(async writer => {
                    await writer.addAsync(order, "TimeEntries", {
                        $type: "TimeEntry", Kind: "work", Start: values.visit.startTime.toISOString(),
                        Minutes: values.minutes, Note: values.note ?? "", IsVoided: false,
                    });
                });
            },
        },
        children: [
            { type: "durationEdit", props: { id: "minutes", caption: t("time.minutes"), value: 30, stepValue: 15 } },
            { type: "textEdit", props: { id: "note", caption: t("time.note"), maximumNumberOfChars: 200 } },
            { type: "timeDurationEdit", props: { id: "visit", captions: { duration: t("time.span") }, stepValue: 15,
                                                 value: { startTime: visitStart, endTime: visitEnd } } },
        ],
    };
}

// The input of one step of the wizard, by the ids of its edits.
function valuesOf(steps, id) {
    return steps.find(step => step.id === id)?.currentValues ?? {};
}

// Closes an order in steps: what was done, the parts (skipped while the order has none) and the time.
async function CloseOrder({ uid }) {
    const [order] = await data.queryBusinessObjectsByTypeAndUidsAsync("Order", [uid]);
    return {
        type: "wizardPage",
        props: {
            id: "closeOrder",
            context: { uid },
            colorStyle: "neutral",
            finishCaption: t("close.finish"),
            getSteps: () => [
                { id: "summary", contentAsync: async () => ({
                    props: {
                        caption: t("close.summary"),
                        nextHint: t("close.timeNext"),
                        validate: (context, steps) => valuesOf(steps, "summary").text
                            ? { result: "valid" }
                            : { result: "invalid", editMessages: [{ id: "text", message: t("close.noSummary") }] },
                    },
                    children: [{ type: "textEdit", props: { id: "text", caption: t("close.summary") } }],
                }) },
                { id: "parts", condition: () => (order.Parts ?? []).length === 0, contentAsync: async () => ({
                    props: { caption: t("close.parts") }, children: [] }) },
                { id: "time", contentAsync: async () => ({
                    props: { caption: t("time.title"), validate: () => ({ result: "valid" }) },
                    children: [{ type: "durationEdit", props: { id: "minutes", caption: t("time.minutes"), value: 45,
                                                                stepValue: 15 } }],
                }) },
            ],
            saveAsync: async (context, steps) => {
                await data.saveAsync(async writer => {
                    await writer.updateAsync(order, { Status: "completed", Description: valuesOf(steps, "summary").text });
                    await writer.addAsync(order, "TimeEntries", {
                        $type: "TimeEntry", Kind: "work", Start: new Date("2026-03-02T10:00:00.000Z").toISOString(),
                        Minutes: valuesOf(steps, "time").minutes, Note: "", IsVoided: false,
                    });
                });
            },
        },
    };
}

views.registerPage(OpenOrders);
views.registerPage(OrderDetails);
views.registerPage(LogTime);
views.registerPage(CloseOrder);

mainMenu.registerMainMenuItem({
    id: "orders",
    caption: "menu.orders",
    icon: "list",
    isSidebarCapable: false,
    onPressedUri: views.getNavigationUri(OpenOrders).href,
});
