import { registerPage } from "elements/v1";

function Customer({ uid }): never {
    throw new Error(`No customer has the id ${uid}.`);
}

registerPage(({ mapKeyword }) => (
    <detailsPage id="order">
        <Customer id="customer" uid="C-17" />
        {Uiv1.create(mapKeyword, { id: "map", address: "Hauptstraße 4, Ulm" })}
        <errorElement id="note" errorMessage="The note was too long to show." />
    </detailsPage>
));
