import { t } from "localization/v1";
import { openOrdersAsync } from "../model/orders";
import { OrderItem } from "./OrderItem";

/** Every order that is still to be done, on whatever day it is planned, so that the technician can look ahead. */
export async function OpenOrders() {
    const orders = await openOrdersAsync();
    return (
        <listPage id="openOrders" title={t("open.title")} summaryText={t("open.summary", { count: orders.length })}>
            {orders.length === 0 ? <placeholderElement id="empty" text={t("open.empty")} icon="stock-ClipboardList" />
                                 : orders.map(order => <OrderItem id={order.Id} order={order} showDay />)}
        </listPage>
    );
}
