import { t } from "localization/v1";
import { showSnackbar } from "views/v1";
import { completeAsync, logTimeAsync, orderAsync } from "../model/orders";

/** What a step of the wizard holds now: the current values of its edits by id, or nothing for a skipped step. */
function valuesOf(data: any[], stepId: string): Record<string, any> {
    return data.find(step => step.id === stepId)?.currentValues ?? {};
}

/** What was checked on the visit, and the summary that the customer gets; the summary must be given. */
function checksStep(order: any) {
    return {
        id: "checks",
        contentAsync: async () => ({
            props: {
                caption: t("wizard.checks"),
                nextHint: order.Parts?.length ? t("wizard.partsNext") : t("wizard.timeNext"),
                validate: (context, data, isValid) => String(valuesOf(data, "checks").summary ?? "").trim()
                    ? { result: "valid" }
                    : { result: "invalid", editMessages: [{ id: "summary", message: t("completion.noSummary") }] },
            },
            children: [
                <singleSelectionEdit
                    id="outcome"
                    caption={t("checklist.outcome")}
                    value={order.VisitOutcome ?? "done"}
                    options={["done", "partly", "notDone"].map(id => ({ id, caption: t(`checklist.outcomes.${id}`),
                                                                        value: id }))}
                />,
                <checkboxEdit id="customerPresent" caption={t("checklist.customer")}
                              label={t("checklist.customerPresent")} value={order.CustomerPresent === true} />,
                <longTextEdit id="summary" caption={t("completion.summary")} value={order.TechnicianNote ?? ""} />,
            ],
        }),
    };
}

/** The parts on the order, to look over before the time; an order without parts skips it. */
function partsStep(order: any) {
    const parts = order.Parts ?? [];
    return {
        id: "parts",
        condition: () => parts.length === 0,
        contentAsync: async () => ({
            props: { caption: t("wizard.parts"), nextHint: t("wizard.timeNext") },
            children: parts.map(line => (
                <itemElement id={line.$uid} title={line.Part?.Name ?? ""} subTitle={line.Note ?? ""}
                             quantity={String(line.Quantity)} />
            )),
        }),
    };
}

/** The work time still to log on the order, in steps of a quarter of an hour. */
function timeStep() {
    return {
        id: "time",
        contentAsync: async () => ({
            props: {
                caption: t("wizard.time"),
                nextHint: t("wizard.finishHint"),
                validate: () => ({ result: "valid" }),
            },
            children: [
                <durationEdit id="minutes" caption={t("time.minutes")} value={0} stepValue={15} minValue={0} />,
                <textEdit id="note" caption={t("time.note")} />,
            ],
        }),
    };
}

/** Completes an order step by step: what was checked and the summary, the parts used, the time spent. Finish logs
 * the time and closes the order. */
export async function CompletionWizard({ uid }, page) {
    const order = await orderAsync(uid);
    if (!order)
        throw new Error(`There is no work order ${uid} on this device.`);
    return (
        <wizardPage
            id="completionWizard"
            context={{ uid }}
            getFirstContent={async () => ({
                props: {
                    id: "welcome", caption: t("wizard.title"), icon: "assistant",
                    subTitle: [t("wizard.welcome", { number: order.Number }), order.Subject ?? ""],
                    validate: () => ({ result: "valid" }),
                },
                children: [],
            })}
            getSteps={() => [checksStep(order), partsStep(order), timeStep()]}
            saveAsync={async (context, data) => {
                const time = valuesOf(data, "time");
                if (Number(time.minutes) > 0)
                    await logTimeAsync(order, "work", Number(time.minutes), time.note ?? "");
                await completeAsync(order, valuesOf(data, "checks").summary ?? "");
            }}
            getFinalContent={async () => ({
                props: {
                    id: "done", icon: "assistant", subTitle: [t("completion.done", { number: order.Number })],
                    nextText: t("wizard.syncNext"),
                    closeActionAsync: async () => {
                        showSnackbar(t("completion.done", { number: order.Number }));
                        await page.close({ commitTransientData: false });
                    },
                },
                children: [],
            })}
        />
    );
}
