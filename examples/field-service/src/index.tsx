import { registerMainMenuItem } from "mainMenu/v1";
import { registerSyncStateHandler } from "syncState/v1";
import { t } from "localization/v1";
import { registerPage, showPageAsync, showSnackbar } from "views/v1";
import { statusText } from "./model/format";
import { ordersOfDayAsync } from "./model/orders";
import { AddPart } from "./pages/AddPart";
import { CompleteOrder } from "./pages/CompleteOrder";
import { CompletionWizard } from "./pages/CompletionWizard";
import { LogTime } from "./pages/LogTime";
import { OrderDetails } from "./pages/OrderDetails";
import { TodaysOrders } from "./pages/TodaysOrders";
import { registerSearches } from "./search";
import { registerTexts } from "./texts";

// The package of a field-service team: the day's orders, each order's details, the parts and the time that go into
// it, its completion, and the search over orders and customers.
registerTexts();

for (const page of [TodaysOrders, OrderDetails, AddPart, LogTime, CompleteOrder, CompletionWizard])
    registerPage(page);

registerMainMenuItem({
    id: "today",
    caption: "menu.today",
    icon: "stock-CalendarToday",
    isSidebarCapable: true,
    onPressedAsync: () => showPageAsync(TodaysOrders, {}),
});
registerMainMenuItem({
    id: "orders",
    caption: "menu.orders",
    icon: "stock-ClipboardList",
    isSidebarCapable: true,
    onPressedAsync: () => showPageAsync(TodaysOrders, { status: "open" }),
});

// The quick way into the day: the next scheduled order, opened. Starting it is the page's own action, since the menu
// opens its last entry again at the next start.
registerMainMenuItem({
    id: "nextOrder",
    caption: "menu.nextOrder",
    icon: "stock-ClockForwards",
    onPressedAsync: async () => {
        const [next] = await ordersOfDayAsync(new Date(), "open");
        if (next)
            await showPageAsync(OrderDetails, { uid: next.Id });
        else
            showSnackbar(t("today.empty"));
    },
});

registerSearches();

registerSyncStateHandler("Order", order => ({
    title: `${order.Number} ${order.Subject}`,
    description: statusText(order.Status),
}));
