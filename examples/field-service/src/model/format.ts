import { getRegion, t } from "localization/v1";

export function timeOfDay(value: unknown): string {
    const date = value ? new Date(String(value)) : undefined;
    if (!date || Number.isNaN(date.getTime()))
        return "";
    return `${String(date.getHours()).padStart(2, "0")}:${String(date.getMinutes()).padStart(2, "0")}`;
}

export function statusText(status: string): string {
    return t(`status.${status}`, status);
}

/** The colour of a status tag: what still waits is neutral, what runs draws the eye, what is done is calm. */
export function statusColor(status: string): string {
    return status === "inProgress" ? "Attention" : status === "completed" ? "Positive" : "Neutral";
}

export function address(customer: any): string {
    return [customer?.Street, customer?.City].filter(Boolean).join(", ");
}

export function minutesText(minutes: number): string {
    const hours = Math.floor(minutes / 60);
    return hours > 0 ? `${hours} h ${String(minutes % 60).padStart(2, "0")} min` : `${minutes} min`;
}

/** Made once for each region: a list of cards would otherwise make one for every card it shows. */
const dayFormats = new Map<string, Intl.DateTimeFormat>();

/** A calendar day in the user's region, such as "Dec 29, 2026". */
export function dateText(value: unknown): string {
    const date = value ? new Date(value as string | number | Date) : undefined;
    if (!date || Number.isNaN(date.getTime()))
        return "";
    const region = getRegion();
    let format = dayFormats.get(region);
    if (!format) {
        format = new Intl.DateTimeFormat(region, { day: "numeric", month: "short", year: "numeric" });
        dayFormats.set(region, format);
    }
    return format.format(date);
}

export function hoursText(hours: unknown): string {
    return t("units.hours", { hours: (Number(hours) || 0).toLocaleString(getRegion()) });
}

/** 1 is the most urgent. */
export function priorityText(priority: unknown): string {
    return t(`priority.${priority}`, String(priority ?? ""));
}
