import { t } from "localization/v1";
import { returnToPageAsync } from "views/v1";
import { addPartAsync, orderAsync, partsCatalogueAsync } from "../model/orders";
import { OrderDetails } from "./OrderDetails";

/** Picks a part of the catalogue and how many of it went into the order. */
export async function AddPart({ uid, partId, quantity = 1, note = "" }) {
    const [order, catalogue] = await Promise.all([orderAsync(uid), partsCatalogueAsync()]);
    const part = catalogue.find(candidate => candidate.Id === partId);
    return (
        <editPage
            id="addPart"
            header={{ type: "simple", title: t("part.title"), subTitle: order?.Subject }}
            saveAsync={async values => {
                const chosen = catalogue.find(candidate => candidate.Id === values.part);
                await addPartAsync(order, chosen, Number(values.quantity), values.note ?? "");
                await returnToPageAsync(OrderDetails);
            }}
        >
            <singleSelectionEdit
                id="part"
                caption={t("part.part")}
                value={partId}
                isRequired={true}
                items={catalogue.map(item => ({ id: item.Id, caption: `${item.Name} (${item.Code})`,
                                                description: t("part.inStock", { count: item.Stock }) }))}
            />
            <numericEdit id="quantity" caption={t("part.quantity")} value={quantity} minimum={1}
                         maximum={part?.Stock ?? 999} />
            <textEdit id="note" caption={t("part.note")} value={note} />
        </editPage>
    );
}
