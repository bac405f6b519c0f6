import { registerTranslation } from "localization/v1";

// Keys are grouped by screen; every text of the package is here, in each language it speaks.
const english = {
    menu: { today: "Today", orders: "Work orders", nextOrder: "Next order" },
    today: {
        title: "Today's work",
        summary: "%{count} orders, %{hours} h planned",
        filter: { all: "All", open: "Open", inProgress: "In progress", completed: "Completed" },
        empty: "Nothing is planned for today.",
    },
    order: {
        overview: "Overview", parts: "Parts", time: "Time",
        customer: "Customer", equipment: "Equipment", due: "Due", estimate: "Estimate", priority: "Priority",
        addPart: "Add part", logTime: "Log time", complete: "Complete order",
        start: "Start work", started: "Order %{number} is in progress.",
        noParts: "No parts used yet.", noTime: "No time logged yet.",
    },
    status: { scheduled: "Scheduled", inProgress: "In progress", completed: "Completed", cancelled: "Cancelled" },
    part: { title: "Add a part", part: "Part", quantity: "Quantity", note: "Note", inStock: "%{count} in stock" },
    time: { title: "Log time", kind: "Kind", travel: "Travel", work: "Work", minutes: "Minutes", note: "Note" },
    completion: {
        title: "Complete the order", summary: "Summary for the customer", signature: "Customer's signature",
        done: "Order %{number} is completed.",
    },
    search: { orders: "Work orders", customers: "Customers" },
    save: "Save", cancel: "Cancel",
};

const german = {
    menu: { today: "Heute", orders: "Aufträge", nextOrder: "Nächster Auftrag" },
    today: {
        title: "Heutige Arbeit",
        summary: "%{count} Aufträge, %{hours} h geplant",
        filter: { all: "Alle", open: "Offen", inProgress: "In Arbeit", completed: "Erledigt" },
        empty: "Für heute ist nichts geplant.",
    },
    order: {
        overview: "Übersicht", parts: "Teile", time: "Zeit",
        customer: "Kunde", equipment: "Anlage", due: "Fällig", estimate: "Schätzung", priority: "Priorität",
        addPart: "Teil hinzufügen", logTime: "Zeit erfassen", complete: "Auftrag abschließen",
        start: "Arbeit beginnen", started: "Auftrag %{number} ist in Arbeit.",
        noParts: "Noch keine Teile verbraucht.", noTime: "Noch keine Zeit erfasst.",
    },
    status: { scheduled: "Geplant", inProgress: "In Arbeit", completed: "Erledigt", cancelled: "Storniert" },
    part: { title: "Teil hinzufügen", part: "Teil", quantity: "Menge", note: "Notiz", inStock: "%{count} auf Lager" },
    time: { title: "Zeit erfassen", kind: "Art", travel: "Fahrt", work: "Arbeit", minutes: "Minuten", note: "Notiz" },
    completion: {
        title: "Auftrag abschließen", summary: "Zusammenfassung für den Kunden", signature: "Unterschrift des Kunden",
        done: "Auftrag %{number} ist abgeschlossen.",
    },
    search: { orders: "Aufträge", customers: "Kunden" },
    save: "Speichern", cancel: "Abbrechen",
};

export function registerTexts(): void {
    registerTranslation([
        { language: "en", translations: english },
        { language: "de", translations: german },
    ]);
}
