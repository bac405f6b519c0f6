import { t } from "localization/v1";
import { returnToPageAsync } from "views/v1";
import { logTimeAsync, orderAsync } from "../model/orders";
import { OrderDetails } from "./OrderDetails";

/** Records travel or working time on the order, in steps of the configured length. */
export async function LogTime({ uid, minutesPerTimeStep = 15 }) {
    const order = await orderAsync(uid);
    return (
        <editPage
            id="logTime"
            header={{ type: "simple", title: t("time.title"), subTitle: order?.Subject }}
            saveAsync={async values => {
                await logTimeAsync(order, values.kind, Number(values.minutes), values.note ?? "");
                await returnToPageAsync(OrderDetails);
            }}
        >
            <singleSelectionEdit
                id="kind"
                caption={t("time.kind")}
                value="work"
                items={[{ id: "travel", caption: t("time.travel") }, { id: "work", caption: t("time.work") }]}
            />
            <durationEdit id="minutes" caption={t("time.minutes")} value={60} step={minutesPerTimeStep} />
            <textEdit id="note" caption={t("time.note")} />
        </editPage>
    );
}
