import { t } from "localization/v1";
import { registerSearch } from "search/v1";
import { showPageAsync } from "views/v1";
import { address, dateText, statusText, timeOfDay } from "./model/format";
import { OrderDetails } from "./pages/OrderDetails";

/** The tabs of the search page, in this order; each handler below names the one its hits go to. */
export function searchCategories() {
    return ["orders", "customers", "equipment", "parts"].map(id => ({
        id,
        caption: t(`search.${id}`),
        summaryText: t("search.found"),
    }));
}

/**
 * Orders are found by their number, subject, description or customer, customers by name, contact or address, and
 * equipment by name, serial number or location, and parts by name or code, which a scanned label on a part's box
 * gives. An order opens its details.
 */
export function registerSearches(): void {
    registerSearch("Order", (_context, hit) => [{
        category: "orders",
        relevance: 3,
        elementCreator: order => ({
            type: "searchResultElement",
            props: {
                id: hit.businessObjectUid,
                icon: { icon: "stock-ClipboardList" },
                heading: [order.Number, order.Customer?.Name].filter(Boolean).join(" · "),
                description: order.Subject,
                details: [{
                    id: "scheduled",
                    caption: t("search.scheduled"),
                    value: [dateText(order.ScheduledStart), timeOfDay(order.ScheduledStart)].filter(Boolean).join(" "),
                }],
                tag: { id: "status", caption: t("search.status"), value: statusText(order.Status) },
                actionAsync: () => showPageAsync(OrderDetails, { uid: hit.businessObjectUid }),
            },
        }),
    }]);
    registerSearch("Customer", (_context, hit) => [{
        category: "customers",
        relevance: 2,
        elementCreator: customer => ({
            type: "searchContactElement",
            props: {
                id: hit.businessObjectUid,
                avatar: customer.Name,
                caption: customer.Name,
                description: customer.ContactName,
                subDescription: [address(customer), customer.Phone].filter(Boolean).join(" · "),
            },
        }),
    }]);
    registerSearch("Equipment", (_context, hit) => [{
        category: "equipment",
        relevance: 1,
        elementCreator: equipment => ({
            type: "searchResultElement",
            props: {
                id: hit.businessObjectUid,
                icon: { icon: "stock-Tool" },
                heading: equipment.Customer?.Name ?? "",
                description: equipment.Name,
                details: [
                    { id: "serialNumber", caption: t("equipment.serialNumber"), value: equipment.SerialNumber ?? "" },
                    { id: "location", caption: t("equipment.location"), value: equipment.Location ?? "" },
                ],
            },
        }),
    }]);
    registerSearch("Part", (_context, hit) => [{
        category: "parts",
        relevance: 1,
        elementCreator: part => ({
            type: "searchResultElement",
            props: {
                id: hit.businessObjectUid,
                icon: { icon: "stock-Part" },
                heading: part.Code ?? "",
                description: part.Name,
                details: [{
                    id: "stock", caption: t("part.stock"), value: t("part.inStock", { count: part.Stock ?? 0 }),
                }],
            },
        }),
    }]);
}
