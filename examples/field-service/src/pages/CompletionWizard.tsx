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
            props: { caption: t("wizard.parts"), nextHint: t("wizard.timeNext"), validate: () => ({ result: "valid" }) },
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
                nextHint: t("wizard.reportNext"),
                validate: () => ({ result: "valid" }),
            },
            children: [
                <durationEdit id="minutes" caption={t("time.minutes")} value={0} stepValue={15} minValue={0} />,
                <textEdit id="note" caption={t("time.note")} />,
            ],
        }),
    };
}

/** Record data as text of the report's markup. */
function escaped(value: any): string {
    const entities = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;", "'": "&#39;" };
    return String(value ?? "").replace(/[&<>"']/g, character => entities[character]);
}

/** The service report from what the steps before hold, with the place where the customer signs. */
function reportHtml(order: any, data: any[]): string {
    const checks = valuesOf(data, "checks");
    const time = valuesOf(data, "time");
    const parts = (order.Parts ?? []).map(line =>
        `<tr><td>${escaped(line.Part?.Name)}</td><td class="quantity">${escaped(line.Quantity)}</td></tr>`).join("");
    const minutes = Number(time.minutes) || 0;
    // What the checklist found, as the order keeps it: the fault's kind and cause, and the part that failed.
    const fault = [order.FaultKind && t(`checklist.faults.${order.FaultKind}`, order.FaultKind),
                   order.FaultCause && t(`checklist.causes.${order.FaultCause}`, order.FaultCause)]
        .filter(Boolean).join(" · ");
    return `<!DOCTYPE html><html lang="${escaped(t("wizard.reportLanguage"))}"><head><meta charset="utf-8">
<style>
body { font-family: fontRegular, sans-serif; color: #242526; }
h1 { font-family: fontMedium, sans-serif; font-size: 18pt; margin: 0 0 4pt; }
h2 { font-family: fontMedium, sans-serif; font-size: 12pt; margin: 16pt 0 4pt; color: #4E5256; }
table { width: 100%; border-collapse: collapse; }
td { border-bottom: 1px solid #E1E6EB; padding: 4pt 0; }
td.quantity { text-align: right; }
p.muted { color: #6C6F73; margin: 0; }
.signature { margin-top: 24pt; }
</style></head><body>
<h1>${escaped(t("wizard.reportTitle", { number: order.Number }))}</h1>
<p class="muted">${escaped(order.Subject)} · ${escaped(order.Customer?.Name)}</p>
<h2>${escaped(t("wizard.checks"))}</h2>
<p>${escaped(t(`checklist.outcomes.${checks.outcome ?? "done"}`))}</p>
${fault ? `<p>${escaped(t("checklist.faultKind"))}: ${escaped(fault)}</p>` : ""}
${order.FaultyPart ? `<p>${escaped(t("checklist.faultyPart"))}: ${escaped(order.FaultyPart)}</p>` : ""}
<p>${escaped(checks.summary)}</p>
${parts ? `<h2>${escaped(t("wizard.parts"))}</h2><table>${parts}</table>` : ""}
<h2>${escaped(t("wizard.time"))}</h2>
<p>${escaped(t("wizard.reportMinutes", { minutes }))}${time.note ? ` · ${escaped(time.note)}` : ""}</p>
<div class="signature" data-signature-pad-area="customerSignature"></div>
</body></html>`;
}

/** The report that the customer reads and signs on the device; the signature goes with the completion. */
function reportStep(order: any) {
    return {
        id: "report",
        type: "htmlReport",
        contentAsync: async () => ({
            props: {
                caption: t("wizard.report"),
                validate: () => ({ result: "valid" }),
                generateReportAsync: async (context, data) => reportHtml(order, data),
            },
            // The report has no entry for the signer's name: the order's contact is printed, and a customer
            // without one can still sign.
            children: [
                <signatureEdit2 id="customerSignature" name={order.Customer?.ContactName ?? ""}
                                nameCaption={t("wizard.signer")} signatureCaption={t("wizard.customerSignature")}
                                signatureRequired legalNotice={t("completion.acceptance")} />,
            ],
        }),
    };
}

/** Completes an order step by step: what was checked and the summary, the parts used, the time spent, and the report
 * that the customer signs. Finish logs the time and closes the order with the customer's signature. */
export async function CompletionWizard({ uid }, page) {
    const order = await orderAsync(uid);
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
            getSteps={() => [checksStep(order), partsStep(order), timeStep(), reportStep(order)]}
            saveAsync={async (context, data) => {
                const time = valuesOf(data, "time");
                if (Number(time.minutes) > 0)
                    await logTimeAsync(order, "work", Number(time.minutes), time.note ?? "");
                // The checks' answers go with the completion, as the order's checklist keeps them.
                const checks = valuesOf(data, "checks");
                await completeAsync(order, checks.summary ?? "", valuesOf(data, "report").customerSignature?.signature,
                                    { VisitOutcome: checks.outcome ?? null, CustomerPresent: checks.customerPresent });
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
