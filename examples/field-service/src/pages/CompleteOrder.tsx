import { t } from "localization/v1";
import { returnToPageAsync, showSnackbar } from "views/v1";
import { completeAsync, orderAsync } from "../model/orders";
import { TodaysOrders } from "./TodaysOrders";

/** Closes the order with a summary for the customer and, where the configuration asks for it, a signature. */
export async function CompleteOrder({ uid, requiresSignature = true }) {
    const order = await orderAsync(uid);
    return (
        <editPage
            id="completeOrder"
            header={{ type: "simple", title: t("completion.title"), subTitle: order?.Number }}
            saveAsync={async values => {
                await completeAsync(order, values.summary ?? "");
                showSnackbar(t("completion.done", { number: order.Number }));
                await returnToPageAsync(TodaysOrders);
            }}
        >
            <textEdit id="summary" caption={t("completion.summary")} value={order?.Description} multiLine={true}
                      isRequired={true} />
            {requiresSignature ? <signatureEdit id="signature" caption={t("completion.signature")} isRequired={true} />
                               : null}
        </editPage>
    );
}
