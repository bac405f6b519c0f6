import { t } from "localization/v1";
import { showPageAsync } from "views/v1";
import { address, dateText, statusColor, statusText, timeOfDay } from "../model/format";
import { OrderDetails } from "./OrderDetails";

/** An order in a list: what is to be done, when and for whom, and where it stands; a tap opens it. A list that spans
 * several days names the day beside the time, and one of overdue orders the day that it was due. */
export function OrderItem({ order, showDay = false, showDue = false }) {
    const when = [showDay ? dateText(order.ScheduledStart) : "", timeOfDay(order.ScheduledStart)]
        .filter(Boolean).join(" ");
    const tags = [{ id: "status", caption: statusText(order.Status), colorStyle: statusColor(order.Status) }];
    if (showDue)
        tags.push({ id: "due", caption: `${t("order.due")} ${dateText(order.DueDate)}`, colorStyle: "danger" });
    return (
        <itemElement
            title={order.Subject}
            subTitle={[when, order.Customer?.Name, address(order.Customer)].filter(Boolean).join(" · ")}
            icon="stock-ClipboardList"
            tags={tags}
            actionAsync={() => showPageAsync(OrderDetails, { uid: order.Id })}
        />
    );
}
