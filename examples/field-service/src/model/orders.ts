import { queryBusinessObjectByFilterAsync, queryBusinessObjectsByTypeAsync, saveAsync } from "data/v1";
import { t } from "localization/v1";

export type OrderStatus = "scheduled" | "inProgress" | "completed" | "cancelled";

/** The choices of the day's filter menu, each a condition on the status. */
export const dayFilters: Record<string, OrderStatus[]> = {
    all: ["scheduled", "inProgress", "completed"],
    open: ["scheduled"],
    inProgress: ["inProgress"],
    completed: ["completed"],
};

function dayBounds(day: Date): [string, string] {
    const start = new Date(day.getFullYear(), day.getMonth(), day.getDate());
    const end = new Date(start.getTime() + 24 * 3600 * 1000);
    return [start.toISOString(), end.toISOString()];
}

/** The orders that start on `day`, earliest first, with one of the statuses of the filter. */
export async function ordersOfDayAsync(day: Date, filterId: string): Promise<any[]> {
    const [start, end] = dayBounds(day);
    return queryBusinessObjectByFilterAsync("Order")
        .where({
            operator: "and",
            filter: [
                { operator: ">=", field: "ScheduledStart", value: start },
                { operator: "<", field: "ScheduledStart", value: end },
                { operator: "in", field: "Status", value: dayFilters[filterId] ?? dayFilters.all },
            ],
        })
        .sort("ScheduledStart", "ascending")
        .executeAsync();
}

/** Every order that still waits for its work or is being worked on, whatever its day, the earliest first. */
export async function openOrdersAsync(): Promise<any[]> {
    return queryBusinessObjectByFilterAsync("Order")
        .where({ operator: "in", field: "Status", value: ["scheduled", "inProgress"] })
        .sort("ScheduledStart", "ascending")
        .executeAsync();
}

/** The open orders whose due day has passed, the longest overdue first. */
export async function overdueOrdersAsync(today: Date): Promise<any[]> {
    // A due date is a calendar day, kept as its midnight in UTC.
    const day = new Date(Date.UTC(today.getFullYear(), today.getMonth(), today.getDate())).toISOString();
    return queryBusinessObjectByFilterAsync("Order")
        .where({
            operator: "and",
            filter: [
                { operator: "in", field: "Status", value: ["scheduled", "inProgress"] },
                { operator: "<", field: "DueDate", value: day },
            ],
        })
        .sort("DueDate", "ascending")
        .executeAsync();
}

/** The order of that uid; fails with a text for the technician when it is not on this device, as when the office
 * has taken it away since the link to it was made. */
export async function orderAsync(uid: string): Promise<any> {
    const [order] = await queryBusinessObjectByFilterAsync("Order")
        .where({ operator: "==", field: "Id", value: uid })
        .executeAsync();
    if (!order)
        throw new Error(t("order.missing", { uid }));
    return order;
}

export function partsCatalogueAsync(): Promise<any[]> {
    return queryBusinessObjectsByTypeAsync("Part");
}

/** The kind of a part is the prefix of its code: "ELE-1013" is electrical. */
export function partKind(part: any): string {
    return String(part?.Code ?? "").split("-")[0];
}

export function plannedHours(orders: any[]): number {
    return orders.reduce((sum, order) => sum + (Number(order.EstimatedHours) || 0), 0);
}

export function startWorkAsync(order: any): Promise<void> {
    return saveAsync(async writer => writer.updateAsync(order, { Status: "inProgress" }));
}

export function addPartAsync(order: any, part: any, quantity: number, note: string): Promise<void> {
    return saveAsync(async writer => {
        const position = (order.Parts?.length ?? 0) + 1;
        const line = await writer.addAsync(order, "Parts",
                                           { $type: "OrderPart", Position: position, Quantity: quantity, Note: note });
        await writer.setAsync(line, "Part", part);
    });
}

export function logTimeAsync(order: any, kind: "travel" | "work", minutes: number, note: string): Promise<void> {
    return saveAsync(async writer => {
        await writer.addAsync(order, "TimeEntries", {
            $type: "TimeEntry", Kind: kind, Start: new Date().toISOString(), Minutes: minutes, Note: note,
            IsVoided: false,
        });
    });
}

/** The PNG of a signature's data URL, as the Base64 text that a binary field takes. */
function pngOf(signature: string | null | undefined): string | undefined {
    const prefix = "data:image/png;base64,";
    return signature?.startsWith(prefix) ? signature.slice(prefix.length) : undefined;
}

/** Closes the order with the summary for the customer, and keeps the customer's signature on it, together with the
 * answers of the checklist that were given along with it. */
export function completeAsync(order: any, summary: string, customerSignature?: string | null,
                              answers: Record<string, unknown> = {}): Promise<void> {
    return saveAsync(async writer => {
        const signature = pngOf(customerSignature);
        await writer.updateAsync(order, Object.assign({}, answers, { Status: "completed", Description: summary },
                                                      signature ? { Signature: signature } : {}));
    });
}

/** Keeps one answer of the order's checklist, as soon as the technician gives it. */
export function saveChecklistAsync(order: any, answers: Record<string, unknown>): Promise<void> {
    return saveAsync(async writer => writer.updateAsync(order, answers));
}

/** Puts a new photo or file, as attachments/v1 described it, on the order under `title`; the file goes to the office
 * in the background, and the record with the next synchronization. */
export function attachAsync(order: any, attachment: { $binaryData: string }, title: string): Promise<void> {
    return saveAsync(async writer => {
        await writer.addAttachmentAsync(order, { $type: "_attachment", Title: title, CreatedDate: new Date() },
                                        attachment.$binaryData);
    });
}

/** The order's photos and documents, the newest first; those without a date last. */
export function attachmentsOf(order: any): any[] {
    const time = (attachment: any) => (attachment.CreatedDate ? new Date(attachment.CreatedDate).getTime() : -Infinity);
    return [...(order.$attachments ?? [])].sort((a, b) => time(b) - time(a));
}
