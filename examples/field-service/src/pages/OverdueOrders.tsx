import { t } from "localization/v1";
import { overdueOrdersAsync } from "../model/orders";
import { OrderItem } from "./OrderItem";

/** The open orders whose due day has passed, the longest overdue first: what the office will ask about. */
export async function OverdueOrders() {
    const orders = await overdueOrdersAsync(new Date());
    return (
        <listPage id="overdueOrders" title={t("overdue.title")}
                  summaryText={t("overdue.summary", { count: orders.length })}>
            {orders.length === 0 ? <placeholderElement id="empty" text={t("overdue.empty")} icon="stock-Check" />
                                 : orders.map(order => <OrderItem id={order.Id} order={order} showDay showDue />)}
        </listPage>
    );
}
