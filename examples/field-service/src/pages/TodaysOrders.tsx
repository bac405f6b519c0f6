import { t } from "localization/v1";
import { dayFilters, ordersOfDayAsync, plannedHours } from "../model/orders";
import { scannedLabels } from "../model/labels";
import { searchCategories } from "../search";
import { OrderItem } from "./OrderItem";

/**
 * The technician's day: every order that starts today, filtered by its status. The client hands the filter picked in
 * the menu to the page in its options; `status` only chooses the filter that the page starts with. The search box above
 * the orders looks through everything on the device, also for a scanned label.
 */
export async function TodaysOrders({ status = "all", showCompleted = true }, { filter } = {}) {
    const current = filter ?? { id: "status", value: status };
    const filterId = current.value ?? "all";
    const orders = await ordersOfDayAsync(new Date(), filterId);
    const options = Object.keys(dayFilters)
        .filter(id => showCompleted || id !== "completed")
        .map(id => ({ id, caption: t(`today.filter.${id}`) }));
    return (
        <listPage
            id="todaysOrders"
            title={t("today.title")}
            summaryText={t("today.summary", { count: orders.length, hours: plannedHours(orders) })}
            filters={[{ id: "status", type: "simpleFilter", options }]}
            currentFilter={current}
        >
            <searchInputElement
                id="search"
                boxHint={t("search.box")}
                pageHint={t("search.hint")}
                pageNothingFoundHint={t("search.nothingFound")}
                categories={searchCategories()}
                barcodeScanner={{ barcodeFormats: scannedLabels }}
            />
            {orders.length === 0 ? <placeholderElement id="empty" text={t("today.empty")} icon="stock-CalendarToday" />
                                 : orders.map(order => <OrderItem id={order.Id} order={order} />)}
        </listPage>
    );
}
