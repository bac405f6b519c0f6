import moment from "moment";
import "twix";
import { registerPage } from "orders/v1";
import { Orders } from "./orders";

const Order = ({ order }) => <itemElement title={order.name} due={moment.utc(order.due).format("YYYY-MM-DD")} />;

function Broken(): never {
    throw new Error("no such customer");
}

registerPage(async function OrdersPage({ limit }) {
    const orders = await new Orders(limit).openAsync();
    const columns = [{ format: order => order.name }, { format: order => order.site.city }];
    return (
        <listPage {...{ id: "orders" }}>
            {orders.map(order => <Order id={order.name} order={order} />)}
            <Broken id="customer" />
            <dataTableElement columns={columns} rows={orders.map(order => ({ id: order.name, data: order }))} />
        </listPage>
    );
});
