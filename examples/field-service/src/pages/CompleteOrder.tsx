import { t } from "localization/v1";
import { showSnackbar } from "views/v1";
import { completeAsync, orderAsync } from "../model/orders";

/** Closes the order with a summary for the customer. */
export async function CompleteOrder({ uid }) {
    const order = await orderAsync(uid);
    if (!order)
        throw new Error(`There is no work order ${uid} on this device.`);
    return (
        <editPage
            id="completeOrder"
            title={t("completion.title")}
            mode="add"
            primaryButtonCaption={t("order.complete")}
            validate={values => String(values.summary ?? "").trim()
                ? { result: "valid" }
                : { result: "invalid", editMessages: [{ id: "summary", message: t("completion.noSummary") }] }}
            saveAsync={async values => {
                await completeAsync(order, values.summary ?? "");
                showSnackbar(t("completion.done", { number: order.Number }));
            }}
        >
            <tab id="summary" caption={order.Number}>
                <longTextEdit id="summary" caption={t("completion.summary")} isNullAllowed={false} />
            </tab>
        </editPage>
    );
}
