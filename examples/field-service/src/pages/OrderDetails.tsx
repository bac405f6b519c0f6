import { selectFileAsync, shareContentAsync, takePictureAsync } from "attachments/v1";
import { t } from "localization/v1";
import { showOnlinePageAsync, showPageAsync, showSnackbar } from "views/v1";
import { address, dateText, hoursText, minutesText, priorityText, statusColor, statusText, timeOfDay } from
    "../model/format";
import { attachAsync, attachmentsOf, orderAsync, partKind, partsCatalogueAsync, saveChecklistAsync, startWorkAsync }
    from "../model/orders";
import { scannedLabels } from "../model/labels";
import { AddPart } from "./AddPart";
import { CompleteOrder } from "./CompleteOrder";
import { CompletionWizard } from "./CompletionWizard";
import { LogTime } from "./LogTime";

/** The customer to call, find or write to; each button offers what the record has. */
function CustomerCard({ customer }) {
    if (!customer)
        return null;
    const place = address(customer);
    return (
        <contactElement
            title={customer.Name}
            icon="stock-Person"
            caption={customer.ContactName ?? undefined}
            text1={place || undefined}
            text2={customer.Phone ?? undefined}
            actions={{
                call: customer.Phone || undefined,
                route: place || undefined,
                message: customer.Email || undefined,
            }}
        />
    );
}

/** The order at a glance: its number and subject, when it is due, how urgent it is and where it stands. Its menu
 * opens the unit's page in the office's portal, where the label is scanned and the handover signed. */
function OrderSummary({ order }) {
    const urgent = order.Priority === 1;
    const serial = order.Equipment?.SerialNumber;
    const portal = serial && {
        id: "equipmentPortal", caption: t("equipment.portal"), icon: "stock-LinkExternal",
        actionAsync: () => showOnlinePageAsync(`portal/equipment?serial=${encodeURIComponent(serial)}`,
                                               t("equipment.portalTitle")),
    };
    return (
        <overviewElement
            menuItems={portal ? [portal] : undefined}
            title1={order.Number}
            title2={order.Subject}
            subTitle={dateText(order.DueDate)}
            indicatorLineColor={urgent ? "danger" : undefined}
            notificationLabel={urgent ? { caption: priorityText(order.Priority), colorStyle: "danger" } : undefined}
            properties={[
                { id: "estimate", caption: t("order.estimate"), value: hoursText(order.EstimatedHours) },
                { id: "priority", caption: t("order.priority"), value: priorityText(order.Priority) },
            ]}
            status={{ caption: statusText(order.Status), colorStyle: statusColor(order.Status) }}
        />
    );
}

function EquipmentCard({ equipment }) {
    if (!equipment)
        return null;
    return (
        <propertyListElement
            title={equipment.Name}
            icon="stock-Tool"
            properties={[
                { id: "serialNumber", caption: t("equipment.serialNumber"), value: equipment.SerialNumber ?? "" },
                { id: "location", caption: t("equipment.location"), value: equipment.Location ?? "" },
            ]}
            footer={{
                type: "captionValueFooter",
                caption: t("equipment.operatingHours"),
                value: hoursText(equipment.OperatingHours),
            }}
        />
    );
}

/** An attachment's menu: Share offers its file to send by mail, open with another application or save as a copy. The
 * client refuses a file that has not come to the device yet, which is then said. */
function attachmentMenu(attachment) {
    const title = attachment.Title || t("order.photo");
    const share = async () => {
        try {
            await shareContentAsync(attachment.$uid, title);
        } catch {
            showSnackbar(t("order.notOnDevice", { title }));
        }
    };
    return [{ id: "share", caption: t("order.share"), icon: "stock-Share", actionAsync: share }];
}

/** The order's photos and documents as tiles, each opening in the viewer, and below them as cards that follow their
 * transfers; an open order takes new ones, a photo from the camera scaled to 1600 pixels or any file. */
function AttachmentsTab({ order }) {
    const attachments = attachmentsOf(order);
    const isOpen = order.Status === "scheduled" || order.Status === "inProgress";
    const attach = pickAsync => async () => {
        const attachment = await pickAsync();
        if (!attachment)
            return;
        const title = attachment.Title ?? `${t("order.photo")} ${timeOfDay(new Date().toISOString())}`;
        await attachAsync(order, attachment, title);
        showSnackbar(t("order.attached", { title }));
    };
    const add = isOpen ? {
        type: "menu", id: "addAttachment", caption: t("order.addAttachment"), icon: "stock-Clipmark",
        menuItems: [
            { id: "takePhoto", caption: t("order.takePhoto"), icon: "stock-Camera",
              actionAsync: attach(() => takePictureAsync({ maxDimension: 1600 })) },
            { id: "addFile", caption: t("order.addFile"), icon: "stock-File", actionAsync: attach(() => selectFileAsync()) },
        ],
    } : undefined;
    return (
        <tab id="files" caption={t("order.files")}>
            {attachments.length === 0 && !isOpen
                ? <placeholderElement id="noAttachments" description={t("order.noAttachments")} icon="stock-Clipmark" />
                : <tileElement
                      id="attachmentTiles"
                      title={t("order.attachments")}
                      action={add}
                      tiles={attachments.map(attachment => ({
                          id: attachment.$uid, caption: attachment.Title ?? "", binaryData: attachment.$uid,
                          menuItems: attachmentMenu(attachment),
                      }))}
                  />}
            {isOpen
                ? null
                : <notificationElement id="filesClosed" title={t("order.filesClosedTitle")} icon="stock-Lock"
                                       description={t("order.filesClosed")} />}
            {attachments.map(attachment => (
                <attachmentInfoElement id={`file-${attachment.$uid}`} binaryData={attachment.$uid}
                                       title={attachment.Title ?? ""} />
            ))}
        </tab>
    );
}

/** The catalogue as a menu, one submenu for each kind of part; a pick opens the page for its quantity. */
function partsMenu(uid: string, catalogue: any[]) {
    const kinds = [...new Set(catalogue.map(part => partKind(part)))].sort();
    return kinds.map(kind => ({
        id: kind,
        caption: t(`part.kind.${kind}`, kind),
        items: catalogue.filter(part => partKind(part) === kind)
            .sort((a, b) => String(a.Name).localeCompare(String(b.Name)))
            .map(part => ({
                id: part.Id,
                caption: `${part.Name} (${part.Code})`,
                actionAsync: () => showPageAsync(AddPart, { uid, partId: part.Id }),
            })),
    }));
}

/** Travel and work of an order, and for one in progress the wizard that logs the rest and completes it. */
function timeMenu(uid: string, minutesPerTimeStep: number, isInProgress: boolean) {
    const kinds = ["travel", "work"].map(kind => ({
        id: kind,
        caption: t(`time.${kind}`),
        icon: kind === "travel" ? "stock-ClockForwards" : "stock-Tool",
        actionAsync: () => showPageAsync(LogTime, { uid, kind, minutesPerTimeStep }),
    }));
    const wizard = { id: "completionWizard", caption: t("wizard.menu"), icon: "stock-Check",
                     actionAsync: () => showPageAsync(CompletionWizard, { uid }) };
    // First, so that the menu, which grows upwards from its button, keeps travel and work in their places.
    return isInProgress ? [wizard, ...kinds] : kinds;
}

// Adding parts and logging time are the footer's, on every tab of an open order; the tabs only list what is there.
function PartsTab({ order }) {
    const parts = order.Parts ?? [];
    const columns = [
        { id: "part", title: t("part.part"), size: { mode: "stretch" }, format: line => line.Part?.Name ?? "" },
        { id: "code", title: t("part.code"), format: line => line.Part?.Code ?? "" },
        { id: "kind", title: t("part.kindTitle"), format: line => ({ type: "formattedTextCell",
            props: { text: t(`part.kind.${partKind(line.Part ?? {})}`, partKind(line.Part ?? {})), colorStyle: "neutral" } }) },
        { id: "qty", title: t("part.quantity"), alignment: "right", size: { mode: "fixed", chars: 5 },
          format: line => ({ type: "formattedTextCell", props: { text: String(line.Quantity), formatting: "bold" } }) },
        { id: "note", title: t("part.note"), format: line => line.Note ?? null },
    ];
    return (
        <tab id="parts" caption={t("order.parts")}>
            {parts.length === 0 ? <placeholderElement id="noParts" description={t("order.noParts")} icon="stock-Tool" />
                                : <dataTableElement id="partsTable" title={t("order.partsUsed")} icon="stock-Tool"
                                                    columns={columns} rowsPerPage={5}
                                                    rows={parts.map(line => ({ id: line.$uid, data: line }))} />}
        </tab>
    );
}

function TimeTab({ order }) {
    const entries = order.TimeEntries ?? [];
    return (
        <tab id="time" caption={t("order.time")}>
            {entries.length === 0
                ? <placeholderElement id="noTime" description={t("order.noTime")} icon="stock-Clock" />
                : entries.map(entry => (
                      <itemElement id={entry.$uid} title={t(`time.${entry.Kind}`)}
                                   subTitle={[timeOfDay(entry.Start), entry.Note].filter(Boolean).join(" · ")}
                                   quantity={minutesText(entry.Minutes)} />
                  ))}
        </tab>
    );
}

// A fault by its kind and then its cause; "other" has no causes to tell.
const faults = { electrical: ["fuse", "connection", "cable"], hydraulic: ["leak", "pressure"],
                 refrigeration: ["refrigerant", "ice"], other: [] };

/** What the technician found and did, kept on the order answer by answer while the work is in progress: the outcome as
 * chips, the fault by its kind and cause and the part that failed; then, under a divider, what is to follow and a note
 * for the office that is saved as the technician leaves it. */
function ChecklistTab({ order, catalogue }) {
    const readOnly = order.Status !== "inProgress";
    const save = answers => saveChecklistAsync(order, answers);
    return (
        <tab id="checklist" caption={t("checklist.title")}>
            <singleSelectionEdit
                id="outcome"
                caption={t("checklist.outcome")}
                readOnly={readOnly}
                style="chips"
                value={order.VisitOutcome ?? undefined}
                options={["done", "partly", "notDone"].map(id => ({ id, caption: t(`checklist.outcomes.${id}`),
                                                                    value: id }))}
                valueCommitted={value => save({ VisitOutcome: value ?? null })}
            />
            <checkboxEdit
                id="customerPresent"
                caption={t("checklist.customer")}
                label={t("checklist.customerPresent")}
                readOnly={readOnly}
                value={order.CustomerPresent === true}
                valueCommitted={value => save({ CustomerPresent: value === true })}
            />
            <multiDropdownEdit
                id="fault"
                readOnly={readOnly}
                dropDowns={[{ id: "kind", caption: t("checklist.faultKind") },
                            { id: "cause", caption: t("checklist.faultCause") }]}
                options={Object.entries(faults).map(([kind, causes]) => ({
                    id: kind, caption: t(`checklist.faults.${kind}`), value: kind,
                    options: causes.map(cause => ({
                        id: cause, caption: t(`checklist.causes.${cause}`), value: cause,
                    })),
                }))}
                values={[order.FaultKind ?? undefined, order.FaultCause ?? undefined]}
                valueCommitted={values => save({ FaultKind: values[0] ?? null, FaultCause: values[1] ?? null })}
            />
            {/* The part that failed, found by its name or code as it is typed, or read off the label on its box. */}
            <autoCompleteComboEdit
                id="faultyPart"
                caption={t("checklist.faultyPart")}
                assistiveText={t("checklist.faultyPartHint")}
                readOnly={readOnly}
                isNullAllowed
                value={order.FaultyPart ?? undefined}
                barcodeScanner={{ barcodeFormats: scannedLabels }}
                getOptionsAsync={() => catalogue.map(part => ({
                    id: part.Id, caption: `${part.Name} (${part.Code})`, value: part.Code,
                    additionalSearchValues: [part.Code],
                }))}
                valueCommitted={value => save({ FaultyPart: String(value?.value ?? "").trim() || null })}
            />
            <dividerElement id="nextSteps" type="info"
                            middle={{ caption: t("checklist.nextSteps"), icon: "stock-ClockForwards" }} />
            <dropdownEdit
                id="followUp"
                caption={t("checklist.followUp")}
                readOnly={readOnly}
                isNullAllowed
                value={order.FollowUp ?? undefined}
                options={["none", "revisit", "quote", "partsOrder"].map(id => ({
                    id, caption: t(`checklist.followUps.${id}`), value: id,
                }))}
                valueCommitted={value => save({ FollowUp: value ?? null })}
            />
            <inlineEditElement id="officeNote" title={t("checklist.note")} icon="stock-ClipboardList"
                               description={t("checklist.noteHint")} readOnly={readOnly}
                               saveAsync={value => save({ TechnicianNote: value ?? null })}>
                <longTextEdit id="technicianNote" caption={t("checklist.note")} value={order.TechnicianNote ?? ""} />
            </inlineEditElement>
        </tab>
    );
}

/** One order with its customer and equipment, the parts used, the time spent, its files and its checklist, and what
 * to do next. */
export async function OrderDetails({ uid, minutesPerTimeStep = 15 }) {
    const [order, catalogue] = await Promise.all([orderAsync(uid), partsCatalogueAsync()]);
    const start = async () => {
        await startWorkAsync(order);
        showSnackbar(t("order.started", { number: order.Number }));
    };
    const addPartItems = partsMenu(uid, catalogue);
    const logTimeItems = timeMenu(uid, minutesPerTimeStep, order.Status === "inProgress");
    const primaryAction = order.Status === "scheduled"
        ? { caption: t("order.start"), icon: "stock-Play", actionAsync: start }
        : order.Status === "inProgress"
            ? { caption: t("order.complete"), icon: "stock-Check",
                actionAsync: () => showPageAsync(CompleteOrder, { uid }) }
            : undefined;
    // A closed order takes no more work, and has no footer.
    const footer = primaryAction && {
        type: "actionFooterSmall",
        primaryAction,
        leftOuterAction: {
            caption: t("order.addPart"),
            items: addPartItems,
        },
        rightOuterAction: { caption: t("order.logTime"), icon: "stock-Clock", menuItems: logTimeItems },
    };
    return (
        <detailsPage
            id="orderDetails"
            header={{ type: "detailed", titles: [`${order.Number} · ${statusText(order.Status)}`, order.Subject] }}
            footer={footer}
        >
            <tab id="overview" caption={t("order.overview")}>
                <descriptionElement id="description" description={order.Description} />
                <OrderSummary id="summary" order={order} />
                <CustomerCard id="customer" customer={order.Customer} />
                <EquipmentCard id="equipment" equipment={order.Equipment} />
                {order.Equipment?.SerialNumber
                    ? <barcodeElement id="serialCode" title={t("equipment.serialCode")} icon="stock-Barcode"
                                      barcodeType="QR_CODE" barcodeData={order.Equipment.SerialNumber} />
                    : null}
            </tab>
            <PartsTab id="partsTab" order={order} />
            <TimeTab id="timeTab" order={order} />
            <AttachmentsTab id="attachmentsTab" order={order} />
            <ChecklistTab id="checklistTab" order={order} catalogue={catalogue} />
        </detailsPage>
    );
}
