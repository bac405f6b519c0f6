import { t } from "localization/v1";
import { addPartAsync, orderAsync, partKind, partsCatalogueAsync } from "../model/orders";

/** How many of a part, picked on the order's page, went into the order. */
export async function AddPart({ uid, partId }) {
    const [order, catalogue] = await Promise.all([orderAsync(uid), partsCatalogueAsync()]);
    const part = catalogue.find(candidate => candidate.Id === partId);
    if (!part)
        throw new Error(t("part.missing", { part: partId }));
    // The technician may change the part here, finding it by its name, code or kind.
    const chosen = values => catalogue.find(candidate => candidate.Id === values.part?.value) ?? part;
    const options = () => catalogue.map(candidate => ({
        id: candidate.Id, caption: candidate.Name, value: candidate.Id, description: candidate.Code,
        additionalSearchValues: [partKind(candidate)],
    }));
    return (
        <editPage
            id="addPart"
            title={t("part.title")}
            mode="add"
            validate={values => Number(values.quantity) <= chosen(values).Stock
                ? { result: "valid" }
                : { result: "invalid",
                    editMessages: [{ id: "quantity", message: t("part.tooMany", { count: chosen(values).Stock }) }] }}
            saveAsync={async values => {
                await addPartAsync(order, chosen(values), Number(values.quantity), values.note ?? "");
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
                <autoCompleteDropdownEdit id="part" caption={t("part.part")} value={part.Id}
                                          getOptionsAsync={options} />
                <numericEdit id="quantity" caption={t("part.quantity")} value={1} minValue={1}
                             maxValue={Math.max(part.Stock ?? 1, 1)} stepValue={1} isNullAllowed={false} />
                <longTextEdit id="note" caption={t("part.note")} />
            </tab>
        </editPage>
    );
}
