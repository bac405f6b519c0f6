// A small package, written as an outside author would from docs/script-api.md and docs/script-pages.md alone, that
// the tests open in the real window. README.md says what each page is for; add pages for new cases, keep its ids.
const views = require("views/v1");
const mainMenu = require("mainMenu/v1");
const platform = require("platform/v1");

platform.setAppConfig({ verifyDuplicatedIds: true });

// What the tests read back through the engine.
var reached = { undone: 0, picked: undefined, called: false, mailRefused: undefined };
// What the wizard of the next "openWizard" lacks: "rejects", "noArray", "noSubTitle" or "noProps".
var brokenWizard = "rejects";

function undoAction() {
    return { text: "Undo", actionAsync: async () => { reached.undone++; } };
}

function button(id, caption, actionAsync) {
    return { type: "buttonElement", id, props: { caption, actionAsync } };
}

function Orders() {
    return {
        type: "listPage",
        props: { id: "orders", title: "Orders" },
        children: [
            button("remind", "Remind", async () => views.showSnackbar("Order 4711 is due", {}, undoAction())),
            button("pick", "Pick a part", async () => {
                reached.picked = await views.showSelectionDialogAsync("Part", ["Pump", "Valve"], "Cancel");
            }),
            // On a desktop that has no telephone application.
            button("call", "Call the office", async () => {
                await platform.callPhoneNumberAsync("+49 30 1234");
                reached.called = true;
            }),
            button("mail", "Mail the office", async () => {
                try {
                    await platform.sendEmailAsync("Order 4711", "Done", ["office@example.com"], []);
                } catch (error) {
                    reached.mailRefused = error.message;
                }
            }),
            button("open", "Open order", () => views.showPageAsync(Order, { uid: "4711" })),
            button("openBroken", "Open a broken page", () => views.showPageAsync(Broken)),
            // The same failure, thrown at once and as a rejection.
            button("throw", "Throw", () => { throw new Error("The pump is gone"); }),
            button("reject", "Reject", async () => { throw new Error("The valve is gone"); }),
            // Two failures in a row: the second error page comes while the first is on show.
            button("failTwice", "Fail twice", async () => {
                await views.showDialogAsync("Once", "", [{ id: "a", name: "One" }, { id: "a", name: "Two" }]);
                await views.showDialogAsync("Twice", "", [{ id: "b", name: "One" }, { id: "b", name: "Two" }]);
            }),
            // A wizard whose first step cannot be made, in the way that `brokenWizard` names.
            button("openWizard", "Open a broken wizard", () => views.showPageAsync(BrokenWizard, { how: brokenWizard })),
        ],
    };
}

function Order({ uid }) {
    return {
        type: "detailsPage",
        props: {
            id: "order",
            header: { type: "simple", title: "Order " + uid },
            footer: {
                type: "simpleFooter",
                primaryAction: { caption: "Complete", actionAsync: () => views.showPageAsync(Complete, { uid }) },
            },
        },
        children: [button("remindHere", "Remind", async () => views.showSnackbar("Order " + uid + " is due", {}, undoAction()))],
    };
}

function Complete({ uid }) {
    return {
        type: "editPage",
        props: {
            id: "complete",
            title: "Complete order",
            mode: "edit",
            validate: () => ({ result: "valid" }),
            // As the sample does: the message stands on the page that the save goes back to.
            saveAsync: async () => views.showSnackbar("Order " + uid + " is completed", {}, undoAction()),
        },
        children: [
            { type: "textEdit", id: "note", props: { caption: "Note" } },
            button("remindEdit", "Remind", async () => views.showSnackbar("Order " + uid + " is still open", {}, undoAction())),
        ],
    };
}

function BrokenWizard({ how }) {
    const step = { id: "checks", contentAsync: async () =>
        how === "noProps" ? { children: [] } : { props: { caption: "Checks", validate: () => ({ result: "valid" }) }, children: [] } };
    const props = {
        id: "completion",
        getSteps: () => how === "rejects" ? Promise.reject(new Error("No steps today")) : how === "noArray" ? null : [step],
        saveAsync: async () => {},
    };
    if (how === "noSubTitle") {
        props.getFirstContent = async () => ({ props: { id: "welcome", caption: "Completion", icon: "assistant" }, children: [] });
        props.getFinalContent = async () => ({ props: { id: "done", icon: "assistant", subTitle: ["Done"] }, children: [] });
    }
    return { type: "wizardPage", props };
}

function Broken() {
    throw new Error("This page cannot be built");
}

[Orders, Order, Complete, Broken, BrokenWizard].forEach(page => views.registerPage(page));
mainMenu.registerMainMenuItem({
    id: "orders", caption: "Orders", icon: "stock-ClipboardList", onPressedUri: views.getNavigationUri(Orders).href,
});
