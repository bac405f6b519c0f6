import { t } from "localization/v1";
import { registerSearch } from "search/v1";
import { showPageAsync } from "views/v1";
import { address, statusText } from "./model/format";
import { OrderDetails } from "./pages/OrderDetails";

/** Orders are found by their number, subject or customer, customers by name or address. */
export function registerSearches(): void {
    registerSearch("Order", (_context, hit) => [{
        category: t("search.orders"),
        relevance: 2,
        elementCreator: order => ({
            type: "searchResultElement",
            props: {
                id: hit.businessObjectUid,
                heading: `${order.Number} ${order.Subject}`,
                description: `${order.Customer?.Name ?? ""} · ${statusText(order.Status)}`,
                actionAsync: () => showPageAsync(OrderDetails, { uid: hit.businessObjectUid }),
            },
        }),
    }]);
    registerSearch("Customer", (_context, hit) => [{
        category: t("search.customers"),
        relevance: 1,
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
}
