/*
 * Takes one wizard from its first step to the save, through the real page, web view and signature
 * pad. Clicks go to the window, while the state of the report is read by scripts inside its page.
 * The report is loaded anew when its boxes change, so the test notes the load count before each
 * such action and waits for a higher one.
 */
#include "ui/edits/signature/Signing.h"
#include "ui/pages/kinds/wizard/WizardPageTest.h"
#include "ui/pages/kinds/wizard/steps/ReportPage.h"

namespace Korvid {
namespace {

/// A wizard whose step A is followed by a report that the customer signs, in the real page view, web view and pad.
class ReportWizardTest : public WizardPageTest {
protected:
    ReportWizardTest() : WizardPageTest({.Size = {1000, 760}}) {
        // Chromium reads these flags from the environment when the web engine starts, so they are
        // set before a page is shown. Names under .invalid then fail to resolve.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", R"(--no-proxy-server "--host-resolver-rules=MAP *.invalid ~NOTFOUND")");
        data.Js.Load(uR"(
            var reports = 0;
            var reportStep = { id: 'R', type: 'htmlReport', contentAsync: async () => ({
                props: { caption: 'Report', validate: () => ({ result: 'valid' }),
                         generateReportAsync: async (context, data) => (reports++,
                             `<html><body><p id='note'>${data[0].currentValues.note}</p>` +
                             `<div data-signature-pad-area='customer'></div></body></html>`) },
                children: [{ type: 'signatureEdit2', id: 'customer',
                             props: { name: 'Ada', signatureRequired: true } }] }) };)"_s);
        // getSteps refers to the global `reportStep`, so the script above has to be loaded first.
        OpenWizard(uR"({ getSteps: () => [formStep('A', 'Checks', [{ type: 'textEdit', id: 'note',
            props: { caption: 'Note', value: 'Seal replaced' } }]), reportStep] })"_s);
        shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        stack->Top = shown;
        window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        shown->NotifyGetVisible();
    }

    std::shared_ptr<CustomPage> shown;
    Signing signing{window};
    ReportPage report;
};

TEST_F(ReportWizardTest, NextAsksForTheMissingSignatureInTheReportAndFinishSavesIt) {
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"WebView"_s); });
    // The web view comes with the report step, so it can be followed only after Next.
    report.Follow(qobject_cast<HybridWebView*>(window.Find(u"WebView"_s)));
    report.WaitForLoad(0);
    EXPECT_EQ(report.Eval(u"document.getElementById('note').textContent"_s), Value(u"Seal replaced"_s));
    EXPECT_EQ(window.TextOf(u"nextButtonCaption"_s), "Finish");

    int loads = report.Loads;
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return !menuViews->Snackbars.isEmpty(); });
    EXPECT_EQ(menuViews->Snackbars.last(), "Please correct marked fields");
    report.WaitForLoad(loads);
    // The frame colour of a box whose required signature is missing.
    EXPECT_EQ(report.FrameColour(), "rgb(226, 66, 66)");
    window.SaveInBothThemes(u"pages/wizard-report-missing-signature"_s);

    window.ClickAt(report.CentreOf(u"fieldset"_s));
    signing.Draw();
    // Taken before Done, because the finished signature is what loads the page again.
    loads = report.Loads;
    signing.Done();
    report.WaitForLoad(loads);
    EXPECT_NE(report.FrameColour(), "rgb(226, 66, 66)");

    window.Click(u"nextButton"_s);
    // Here `calls` is a list of texts, not the counters by name that the step tests use.
    WaitUntil([&] { return data.Js.Eval(u"calls.some(call => call.startsWith('save'))"_s) == Value(true); });
    EXPECT_EQ(
        data.Js.Eval(u"calls.find(call => call.startsWith('save')).includes('R{customer:{signature:data:image/png')"_s),
        Value(true))
        << data.Js.Eval(u"calls.join('\\n')"_s).AsString().left(400).toStdString();
    // The page was loaded several times, but the script wrote the report once: marking and signing
    // work on the report that is already there.
    EXPECT_EQ(data.Js.Eval(u"reports"_s), Value(1));
}

} // namespace
} // namespace Korvid
