import { t } from "localization/v1";
import { logTimeAsync, orderAsync } from "../model/orders";

/** Records travel or working time on the order, in steps of the configured length. */
export async function LogTime({ uid, kind = "work", minutesPerTimeStep = 15 }) {
    const order = await orderAsync(uid);
    return (
        <editPage
            id="logTime"
            title={t(`time.title.${kind}`)}
            mode="add"
            validate={values => Number(values.minutes) > 0
                ? { result: "valid" }
                : { result: "invalid", editMessages: [{ id: "minutes", message: t("time.none") }] }}
            saveAsync={async values => {
                await logTimeAsync(order, kind, Number(values.minutes), values.note ?? "");
            }}
        >
            <tab id="time" caption={t(`time.${kind}`)}>
                <durationEdit id="minutes" caption={t("time.minutes")} value={60} stepValue={minutesPerTimeStep}
                              minValue={minutesPerTimeStep} isNullAllowed={false} />
                <textEdit id="note" caption={t("time.note")} />
            </tab>
        </editPage>
    );
}
