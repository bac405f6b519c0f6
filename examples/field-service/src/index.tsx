import { registerMainMenuItem } from "mainMenu/v1";
import { registerSyncStateHandler } from "syncState/v1";
import { registerPage, showPageAsync } from "views/v1";
import { statusText } from "./model/format";
import { AddPart } from "./pages/AddPart";
import { CompleteOrder } from "./pages/CompleteOrder";
import { CompletionWizard } from "./pages/CompletionWizard";
import { LogTime } from "./pages/LogTime";
import { OpenOrders } from "./pages/OpenOrders";
import { OrderDetails } from "./pages/OrderDetails";
import { OverdueOrders } from "./pages/OverdueOrders";
import { TodaysOrders } from "./pages/TodaysOrders";
import { registerSearches } from "./search";
import { registerTexts } from "./texts";

// The package of a field-service team: the day's orders, every open one and those overdue, each order's details, the
// parts and the time that go into it, its checklist and completion, and the search over orders, customers, equipment
// and parts. Each entry of the main menu opens a list of its own.
registerTexts();

for (const page of [TodaysOrders, OpenOrders, OverdueOrders, OrderDetails, AddPart, LogTime, CompleteOrder,
                    CompletionWizard])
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
    onPressedAsync: () => showPageAsync(OpenOrders, {}),
});
registerMainMenuItem({
    id: "overdue",
    caption: "menu.overdue",
    icon: "stock-CalendarClock",
    isSidebarCapable: true,
    onPressedAsync: () => showPageAsync(OverdueOrders, {}),
});

registerSearches();

registerSyncStateHandler("Order", order => ({
    title: `${order.Number} ${order.Subject}`,
    description: statusText(order.Status),
}));
