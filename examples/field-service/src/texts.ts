import { registerTranslation } from "localization/v1";

// Keys are grouped by screen; every text of the package is here, in each language it speaks.
const english = {
    menu: { today: "Today", orders: "Work orders", overdue: "Overdue" },
    today: {
        title: "Today's work",
        summary: "%{count} orders, %{hours} h planned",
        // The option that is picked is the page's title.
        filter: {
            all: "All of today", open: "Open today", inProgress: "In progress today", completed: "Completed today",
        },
        empty: "Nothing is planned for today.",
    },
    open: { title: "Open work orders", summary: "%{count} still to do", empty: "Every order is done." },
    overdue: { title: "Overdue", summary: "%{count} past their due day", empty: "No order is overdue." },
    order: {
        overview: "Overview", details: "Details", parts: "Parts", time: "Time",
        due: "Due", estimate: "Estimate", priority: "Priority",
        addPart: "Add part", logTime: "Log time", complete: "Complete order",
        start: "Start work", started: "Order %{number} is in progress.",
        noParts: "No parts used yet.", noTime: "No time logged yet.", more: "More", attachments: "Attachments",
        partsUsed: "Parts used",
        addAttachment: "Add", takePhoto: "Take a photo", addFile: "Add a file",
        attached: "%{title} is attached to the order.", photo: "Photo", files: "Files",
        noAttachments: "Nothing is attached to this order.",
        missing: "The work order %{uid} is not on this device.",
        share: "Share", notOnDevice: "%{title} is not on this device yet.",
        filesClosedTitle: "This order is closed",
        filesClosed: "Its files can be opened, but no new ones can be attached.",
    },
    customer: { contact: "Contact", phone: "Phone", email: "Email", address: "Address" },
    equipment: {
        serialCode: "Serial number code", serialNumber: "Serial number", location: "Location",
        operatingHours: "Operating hours", portal: "Unit in the portal", portalTitle: "Equipment check",
    },
    priority: { 1: "High", 2: "Normal", 3: "Low" },
    units: { hours: "%{hours} h" },
    status: { scheduled: "Scheduled", inProgress: "In progress", completed: "Completed", cancelled: "Cancelled" },
    part: {
        title: "Add a part", kindTitle: "Kind", code: "Code", stock: "Stock", quantity: "Quantity", note: "Note", part: "Part",
        inStock: "%{count} in stock", tooMany: "Only %{count} are in stock.",
        missing: "The part %{part} is not in the catalogue on this device.",
        kind: { AIR: "Air handling", ELE: "Electrical", HYD: "Hydraulics", REF: "Refrigeration" },
    },
    time: {
        title: { travel: "Log travel", work: "Log work" },
        travel: "Travel", work: "Work", minutes: "Duration", note: "Note", none: "Log at least one step.",
    },
    completion: {
        title: "Complete the order", summary: "Summary for the customer",
        noSummary: "Tell the customer what was done.", done: "Order %{number} is completed.",
        signatures: "Signatures",
        acceptance: "By signing I confirm that the work described above was carried out to my satisfaction.",
        engineerNotice: "I confirm that I carried out the work described above.",
        readBankCard: "Read bank card", bankCardRead: "Account %{iban} is taken from the customer's card.",
    },
    checklist: {
        title: "Checklist", outcome: "Outcome of the visit", customer: "Customer", customerPresent: "Customer present",
        faultKind: "Fault", faultCause: "Cause",
        faultyPart: "Faulty part", faultyPartHint: "Type its code or name, or scan the label on its box.",
        nextSteps: "Next steps", followUp: "Follow-up",
        followUps: { none: "None", revisit: "Another visit", quote: "A quote", partsOrder: "Parts to order" },
        note: "Note for the office", noteHint: "Saved as you leave it, and sent with the next synchronization.",
        outcomes: { done: "Done", partly: "Partly done", notDone: "Not done" },
        faults: { electrical: "Electrical", hydraulic: "Hydraulic", refrigeration: "Refrigeration", other: "Other" },
        causes: {
            fuse: "Blown fuse", connection: "Loose connection", cable: "Worn cable", leak: "Leak",
            pressure: "Low pressure", refrigerant: "Low refrigerant", ice: "Iced coil",
        },
    },
    wizard: {
        menu: "Complete step by step", title: "Completion", welcome: "Complete order %{number}",
        checks: "Checks", parts: "Parts used", time: "Work time",
        partsNext: "Parts next", timeNext: "Time next", finishHint: "Completes the order", syncNext: "Sends it to the office",
        reportNext: "Report next", report: "Report", reportTitle: "Service report %{number}",
        reportMinutes: "%{minutes} minutes", reportLanguage: "en", signer: "Customer name",
        customerSignature: "Customer signature",
    },
    search: {
        box: "Search orders, customers, equipment and parts", hint: "Type at least three letters.",
        nothingFound: "Nothing matches this search.",
        orders: "Work orders", customers: "Customers", equipment: "Equipment", parts: "Parts",
        found: "{0} found",
        scheduled: "Scheduled", status: "Status",
    },
};

const german = {
    menu: { today: "Heute", orders: "Aufträge", overdue: "Überfällig" },
    today: {
        title: "Heutige Arbeit",
        summary: "%{count} Aufträge, %{hours} h geplant",
        filter: {
            all: "Alles von heute", open: "Heute offen", inProgress: "Heute in Arbeit", completed: "Heute erledigt",
        },
        empty: "Für heute ist nichts geplant.",
    },
    open: { title: "Offene Aufträge", summary: "%{count} noch zu erledigen", empty: "Jeder Auftrag ist erledigt." },
    overdue: {
        title: "Überfällig", summary: "%{count} über ihrem Fälligkeitstag", empty: "Kein Auftrag ist überfällig.",
    },
    order: {
        overview: "Übersicht", details: "Details", parts: "Teile", time: "Zeit",
        due: "Fällig", estimate: "Schätzung", priority: "Priorität",
        addPart: "Teil hinzufügen", logTime: "Zeit erfassen", complete: "Auftrag abschließen",
        start: "Arbeit beginnen", started: "Auftrag %{number} ist in Arbeit.",
        noParts: "Noch keine Teile verbraucht.", noTime: "Noch keine Zeit erfasst.", more: "Mehr",
        attachments: "Anhänge",
        partsUsed: "Verbrauchte Teile",
        addAttachment: "Hinzufügen", takePhoto: "Foto aufnehmen", addFile: "Datei hinzufügen",
        attached: "%{title} hängt am Auftrag.", photo: "Foto", files: "Dateien",
        noAttachments: "An diesem Auftrag hängt nichts.",
        missing: "Der Auftrag %{uid} ist nicht auf diesem Gerät.",
        share: "Teilen", notOnDevice: "%{title} ist noch nicht auf diesem Gerät.",
        filesClosedTitle: "Dieser Auftrag ist abgeschlossen",
        filesClosed: "Seine Dateien lassen sich öffnen, aber neue können nicht angehängt werden.",
    },
    customer: { contact: "Ansprechpartner", phone: "Telefon", email: "E-Mail", address: "Adresse" },
    equipment: {
        serialCode: "Seriennummer als Code", serialNumber: "Seriennummer", location: "Standort",
        operatingHours: "Betriebsstunden", portal: "Anlage im Portal", portalTitle: "Anlagenprüfung",
    },
    priority: { 1: "Hoch", 2: "Normal", 3: "Niedrig" },
    units: { hours: "%{hours} h" },
    status: { scheduled: "Geplant", inProgress: "In Arbeit", completed: "Erledigt", cancelled: "Storniert" },
    part: {
        title: "Teil hinzufügen", kindTitle: "Art", code: "Nummer", stock: "Bestand", quantity: "Menge", note: "Notiz", part: "Teil",
        inStock: "%{count} auf Lager", tooMany: "Nur %{count} sind auf Lager.",
        missing: "Das Teil %{part} ist nicht im Katalog auf diesem Gerät.",
        kind: { AIR: "Lüftung", ELE: "Elektrik", HYD: "Hydraulik", REF: "Kältetechnik" },
    },
    time: {
        title: { travel: "Fahrt erfassen", work: "Arbeit erfassen" },
        travel: "Fahrt", work: "Arbeit", minutes: "Dauer", note: "Notiz",
        none: "Mindestens einen Schritt erfassen.",
    },
    completion: {
        title: "Auftrag abschließen", summary: "Zusammenfassung für den Kunden",
        noSummary: "Sagen Sie dem Kunden, was getan wurde.",
        done: "Auftrag %{number} ist abgeschlossen.",
        signatures: "Unterschriften",
        acceptance: "Mit meiner Unterschrift bestätige ich, dass die oben beschriebenen Arbeiten zu meiner Zufriedenheit "
            + "ausgeführt wurden.",
        engineerNotice: "Ich bestätige, dass ich die oben beschriebenen Arbeiten ausgeführt habe.",
        readBankCard: "Bankkarte lesen", bankCardRead: "Das Konto %{iban} ist von der Karte des Kunden übernommen.",
    },
    checklist: {
        title: "Checkliste", outcome: "Ergebnis des Einsatzes", customer: "Kunde", customerPresent: "Kunde anwesend",
        faultKind: "Störung", faultCause: "Ursache",
        faultyPart: "Defektes Teil", faultyPartHint: "Nummer oder Namen eingeben oder das Etikett der Schachtel scannen.",
        nextSteps: "Nächste Schritte", followUp: "Nachbereitung",
        followUps: { none: "Keine", revisit: "Weiterer Besuch", quote: "Ein Angebot", partsOrder: "Teile bestellen" },
        note: "Notiz für das Büro", noteHint: "Wird beim Verlassen gespeichert und mit der nächsten Synchronisierung gesendet.",
        outcomes: { done: "Erledigt", partly: "Teilweise erledigt", notDone: "Nicht erledigt" },
        faults: { electrical: "Elektrik", hydraulic: "Hydraulik", refrigeration: "Kältetechnik", other: "Sonstiges" },
        causes: {
            fuse: "Sicherung durchgebrannt", connection: "Lockere Verbindung", cable: "Verschlissenes Kabel",
            leak: "Undichtigkeit", pressure: "Zu wenig Druck", refrigerant: "Zu wenig Kältemittel", ice: "Vereiste Spule",
        },
    },
    wizard: {
        menu: "Schrittweise abschließen", title: "Abschluss", welcome: "Auftrag %{number} abschließen",
        checks: "Prüfungen", parts: "Verbaute Teile", time: "Arbeitszeit",
        partsNext: "Als Nächstes: Teile", timeNext: "Als Nächstes: Zeit", finishHint: "Schließt den Auftrag ab",
        syncNext: "Geht an das Büro",
        reportNext: "Als Nächstes: Bericht", report: "Bericht", reportTitle: "Servicebericht %{number}",
        reportMinutes: "%{minutes} Minuten", reportLanguage: "de", signer: "Name des Kunden",
        customerSignature: "Unterschrift des Kunden",
    },
    search: {
        box: "Aufträge, Kunden, Anlagen und Teile suchen", hint: "Mindestens drei Buchstaben eingeben.",
        nothingFound: "Nichts passt zu dieser Suche.",
        orders: "Aufträge", customers: "Kunden", equipment: "Anlagen", parts: "Teile",
        found: "{0} gefunden",
        scheduled: "Geplant", status: "Status",
    },
};

export function registerTexts(): void {
    registerTranslation([
        { language: "en", translations: english },
        { language: "de", translations: german },
    ]);
}
