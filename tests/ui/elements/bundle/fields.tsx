import { registerPage } from "elements/v1";

// What the technician is told about one work order. Each tap and its action land in `runs`.
globalThis.runs = [];
const ran = (name: string) => async () => {
    runs.push(name);
};

registerPage(() => (
    <detailsPage id="order">
        <propertyListElement id="site" title="Site" icon="stock-Location" actionAsync={ran("site")}
            actionUri="https://host/applicationInfoPage"
            properties={[
                { id: "address", caption: "Address", value: "Hauptstraße 4\n89073 Ulm" },
                { id: "contact", caption: "Contact", value: "Jana Novak, <b>facility</b> manager" },
                { id: "access", caption: "Access", value: "Gate code 4711, ring twice at the loading bay, "
                    + "then wait for the caretaker who walks you to the plant room", highlighted: true }]}
            footer={{ type: "noteFooter", caption: "Last visit on 12 March" }} />
        <propertyTableElement id="pump" title="Pump P-12" icon="stock-Tool" actionAsync={ran("pump")}
            actionUri="https://host/applicationInfoPage"
            properties={[
                { id: "model", caption: "Model", value: "Grundflow 40-120" },
                { id: "serial", caption: "Serial number", value: "GF-2231-0087" }]} />
        <propertyTableElement id="meter" title="Meter readings" compact actionAsync={ran("meter")}
            properties={[
                { id: "pressure", caption: "Pressure", value: "2.4 bar at the inlet and 3.1 bar at the outlet, "
                    + "both measured after ten minutes of running at full load with the bypass valve closed, "
                    + "then again after another ten minutes with the valve half open, which gave the same figures, "
                    + "and a third time at the end of the visit, when the pump had cooled down to the room's temperature" },
                { id: "flow", caption: "Flow", value: "12 m³/h" }]} />
        <propertyListElement id="parts" title="Parts" properties={{ type: "inline", list: [
            { id: "seal", caption: "Seal kit", value: "2 pieces" },
            { id: "filter", caption: "Filter", value: "1 piece" }] }} />
        <descriptionElement id="notes" heading="Customer notes" title="Before you start" icon="stock-Information"
            description={"Ring twice.\nThe dog in the yard is friendly.\n<b>x</b> stays as it was typed."} />
        <descriptionElement id="hint" description="Only a text, without heading or title." />
        <buttonElement id="start" caption="Start work" actionAsync={() => new Promise<void>(resolve => {
            runs.push("start");
            globalThis.finishStart = resolve;
        })} />
        <buttonElement id="cancel" caption="Cancel visit" colorStyle="danger" style="link"
            actionAsync={ran("cancel")} />
        <buttonElement id="more" caption="More actions" colorStyle="neutral" menuItems={[
            { id: "call", caption: "Call customer", actionAsync: ran("call") },
            { id: "report", caption: "Send report", actionAsync: ran("report") }]} />
    </detailsPage>
));
