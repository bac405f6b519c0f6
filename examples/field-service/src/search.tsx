import { t } from "localization/v1";
import { registerSearch } from "search/v1";
import { getNavigationUri } from "views/v1";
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
                title: `${order.Number} ${order.Subject}`,
                description: `${order.Customer?.Name ?? ""} · ${statusText(order.Status)}`,
                actionUri: getNavigationUri(OrderDetails, { uid: hit.businessObjectUid }),
            },
        }),
    }]);
    registerSearch("Customer", () => [{
        category: t("search.customers"),
        relevance: 1,
        elementCreator: customer => ({
            type: "searchContactElement",
            props: { title: customer.Name, subTitle: customer.ContactName, address: address(customer),
                     phoneNumber: customer.Phone },
        }),
    }]);
}
