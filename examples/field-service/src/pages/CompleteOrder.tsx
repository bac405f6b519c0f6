import { t } from "localization/v1";
import { readCardInfoAsync } from "payment/v1";
import { getUserPropertiesAsync } from "user/v1";
import { showSnackbar } from "views/v1";
import { completeAsync, orderAsync } from "../model/orders";

/** Takes the account that the customer pays from off the customer's bank card, which a card reader reads. */
async function readBankCardAsync() {
    const card = await readCardInfoAsync();
    if (card)
        showSnackbar(t("completion.bankCardRead", { iban: card.iban }));
}

/** Closes the order with a summary for the customer, signed by the customer and by the technician. */
export async function CompleteOrder({ uid }) {
    const order = await orderAsync(uid);
    // The technician signs under the name of the sign-in; the customer's signer gives a name on the device.
    const technician = (await getUserPropertiesAsync()).userAttributes?.name ?? "";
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
                await completeAsync(order, values.summary ?? "", values.signatures?.customer?.signature);
                showSnackbar(t("completion.done", { number: order.Number }));
            }}
        >
            <tab id="summary" caption={order.Number}>
                <longTextEdit id="summary" caption={t("completion.summary")} isNullAllowed={false} />
                <signatureEdit
                    id="signatures"
                    title={t("completion.signatures")}
                    icon="stock-Signature"
                    engineer={{ id: "engineerSignature", name: technician, legalNotice: t("completion.engineerNotice") }}
                    customer={{ id: "customerSignature", legalNotice: t("completion.acceptance") }}
                />
                <buttonElement id="readBankCard" caption={t("completion.readBankCard")} style="link"
                    actionAsync={readBankCardAsync} />
            </tab>
        </editPage>
    );
}
