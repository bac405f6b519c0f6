import { t } from "localization/v1";
import { addPartAsync, orderAsync, partsCatalogueAsync } from "../model/orders";

/** How many of a part, picked on the order's page, went into the order. */
export async function AddPart({ uid, partId }) {
    const [order, catalogue] = await Promise.all([orderAsync(uid), partsCatalogueAsync()]);
    const part = catalogue.find(candidate => candidate.Id === partId);
    if (!order || !part)
        throw new Error(`There is no part ${partId} for the work order ${uid} on this device.`);
    return (
        <editPage
            id="addPart"
            title={t("part.title")}
            mode="add"
            validate={values => Number(values.quantity) <= part.Stock
                ? { result: "valid" }
                : { result: "invalid",
                    editMessages: [{ id: "quantity", message: t("part.tooMany", { count: part.Stock }) }] }}
            saveAsync={async values => {
                await addPartAsync(order, part, Number(values.quantity), values.note ?? "");
            }}
        >
            <tab id="part" caption={t("part.title")}>
                <propertyListElement
                    id="chosen"
                    title={part.Name}
                    icon="stock-Tool"
                    properties={[
                        { id: "code", caption: t("part.code"), value: part.Code },
                        { id: "stock", caption: t("part.stock"), value: t("part.inStock", { count: part.Stock }) },
                    ]}
                />
                <numericEdit id="quantity" caption={t("part.quantity")} value={1} minValue={1}
                             maxValue={Math.max(part.Stock ?? 1, 1)} stepValue={1} isNullAllowed={false} />
                <longTextEdit id="note" caption={t("part.note")} />
            </tab>
        </editPage>
    );
}
