import { t } from "localization/v1";
import { showPageAsync, showSnackbar } from "views/v1";
import { address, minutesText, statusText, timeOfDay } from "../model/format";
import { orderAsync, startWorkAsync } from "../model/orders";
import { AddPart } from "./AddPart";
import { CompleteOrder } from "./CompleteOrder";
import { LogTime } from "./LogTime";

function CustomerCard({ customer }) {
    return (
        <contactElement
            title={customer?.Name}
            subTitle={customer?.ContactName}
            phoneNumber={customer?.Phone}
            email={customer?.Email}
            address={address(customer)}
        />
    );
}

function EquipmentCard({ equipment }) {
    if (!equipment)
        return null;
    return (
        <propertyListElement
            title={t("order.equipment")}
            properties={[
                { caption: equipment.Name, value: equipment.SerialNumber },
                { caption: equipment.Location, value: `${equipment.OperatingHours ?? 0} h` },
            ]}
        />
    );
}

function PartsTab({ order }) {
    const parts = order.Parts ?? [];
    return (
        <tab id="parts" title={t("order.parts")}>
            {parts.length === 0 ? <placeholderElement id="noParts" text={t("order.noParts")} icon="stock-Tool" />
                                : parts.map(line => (
                                      <itemElement id={line.Id} heading={line.Part?.Name} description={line.Note}
                                                   quantity={String(line.Quantity)} unit={line.Part?.Code} />
                                  ))}
            <buttonElement id="addPart" text={t("order.addPart")} icon="stock-Tool"
                           actionAsync={() => showPageAsync(AddPart, { uid: order.Id })} />
        </tab>
    );
}

function TimeTab({ order }) {
    const entries = order.TimeEntries ?? [];
    return (
        <tab id="time" title={t("order.time")}>
            {entries.length === 0 ? <placeholderElement id="noTime" text={t("order.noTime")} icon="stock-Clock" />
                                  : entries.map(entry => (
                                        <itemElement id={entry.Id} heading={t(`time.${entry.Kind}`)}
                                                     description={`${timeOfDay(entry.Start)} · ${entry.Note ?? ""}`}
                                                     quantity={minutesText(entry.Minutes)} />
                                    ))}
            <buttonElement id="logTime" text={t("order.logTime")} icon="stock-Clock"
                           actionAsync={() => showPageAsync(LogTime, { uid: order.Id })} />
        </tab>
    );
}

/** One order with its customer and equipment, the parts used and the time spent, and what to do next. */
export async function OrderDetails({ uid }) {
    const order = await orderAsync(uid);
    if (!order)
        throw new Error(`There is no work order ${uid} on this device.`);
    const start = async () => {
        await startWorkAsync(order);
        showSnackbar(t("order.started", { number: order.Number }));
    };
    const next = order.Status === "scheduled"
        ? { text: t("order.start"), actionAsync: start }
        : order.Status === "inProgress"
            ? { text: t("order.complete"), actionAsync: () => showPageAsync(CompleteOrder, { uid }) }
            : undefined;
    return (
        <detailsPage
            id="orderDetails"
            header={{ type: "detailed", titles: [order.Subject, `${order.Number} · ${statusText(order.Status)}`] }}
            footer={next && { type: "actionFooterSmall", primaryAction: next }}
        >
            <tab id="overview" title={t("order.overview")}>
                <descriptionElement id="description" description={order.Description} />
                <propertyListElement
                    id="facts"
                    properties={[
                        { caption: t("order.due"), value: order.DueDate },
                        { caption: t("order.estimate"), value: `${order.EstimatedHours ?? 0} h` },
                        { caption: t("order.priority"), value: String(order.Priority ?? "") },
                    ]}
                />
                <CustomerCard id="customer" customer={order.Customer} />
                <EquipmentCard id="equipment" equipment={order.Equipment} />
            </tab>
            <PartsTab id="partsTab" order={order} />
            <TimeTab id="timeTab" order={order} />
        </detailsPage>
    );
}
