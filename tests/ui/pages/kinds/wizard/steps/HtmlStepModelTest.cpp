/*
 * Makes report steps from script definitions, lets their HTML be written in the background and
 * reads it back through WebSource(). Because creation returns before the report is there, the
 * tests first wait for a source or an error page and check afterwards. The script's `calls` record
 * tells how often the content and the report function ran. Where a step is let go in the middle of
 * its work, a promise behind the global `gate` holds the report function until the test opens it.
 */
#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"

#include "support/logging/LogCapture.h"
#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/pages/kinds/wizard/steps/StepTest.h"
#include "ui/pages/segments/tabs/HtmlTabModel.h"

namespace Korvid {
namespace {

/// A report step "report" whose content the test gives as the body of `props`, with a signature and a remark; the
/// report says who signs, from the step's own record.
class HtmlStepModelTest : public StepTest {
protected:
    // `extra` lands among the definition's own properties with more after it, so it must end in a
    // comma; `props` comes last in its object and may be empty. The content counts itself before
    // it builds the caption, so the first run gives "Report 1". The record "checks" plays an
    // earlier step.
    std::shared_ptr<IIntermediateStepModel> Report(const QString& props, const QString& extra = {}) {
        return Intermediate(uR"({ id: 'report', type: 'htmlReport', %2
            contentAsync: async () => (count('content'), {
                props: { caption: 'Report ' + calls.content, %1 },
                children: [{ type: 'signatureEdit2', id: 'customer',
                             props: { name: 'Ada', signatureRequired: true } },
                           { type: 'textEdit', id: 'remark', props: { caption: 'Remark', value: 'Dry' } }],
            }) })"_s.arg(props, extra),
                            {{.Id = u"checks"_s, .CurrentValues = {{"pressure", 4}}}});
    }
    // Null for a step of another type, which the first test uses as its type check.
    static std::shared_ptr<HtmlStepModel> AsReport(const std::shared_ptr<IIntermediateStepModel>& step) {
        return std::dynamic_pointer_cast<HtmlStepModel>(step);
    }
    /// Waits for the report that the step writes in the background.
    static QString WebSourceOf(const std::shared_ptr<IIntermediateStepModel>& step) {
        // A report that fails leaves the source empty and would never end this wait, so call it
        // only for reports that get written.
        WaitUntil([&] { return !AsReport(step)->WebSource().isEmpty(); });
        return AsReport(step)->WebSource();
    }
};

// Reads data[1], so it needs an earlier step's record before the step's own. The div names the
// signature edit whose box goes there.
constexpr auto Writes = "generateReportAsync: async (context, data) => (count('report'), "
                        "`<html><body><h1>${context}: ${data.map(record => record.id).join()}</h1>"
                        "<p>${JSON.stringify(data[1].currentValues)}</p>"
                        "<div data-signature-pad-area='customer'></div></body></html>`)";

TEST_F(HtmlStepModelTest, OnlyTheExactTypeMakesAReportStepAndOnlyConditionAsyncSkipsIt) {
    EXPECT_TRUE(AsReport(Report(QString::fromLatin1(Writes))));
    // Differs from 'htmlReport' in the case of one letter, and that is enough to get another kind
    // of step.
    EXPECT_FALSE(
        AsReport(Intermediate(u"{ id: 'r', type: 'HtmlReport', contentAsync: async () => ({ props: {} }) }"_s)));

    const auto kept = Report(QString::fromLatin1(Writes), u"condition: () => true,"_s);
    EXPECT_FALSE(kept->ShouldSkip()) << "a report step reads no plain condition";
    // Lets this report finish before `calls` is emptied, or its late count could be taken for one
    // of the skipped step.
    WebSourceOf(kept);

    data.Js.Load(u"calls = {};"_s);
    const auto skipped = Report(QString::fromLatin1(Writes), u"conditionAsync: async () => true,"_s);
    EXPECT_TRUE(skipped->ShouldSkip());
    // Gives work that was wrongly queued its chance to run, so that the zeros below mean
    // something.
    RunQueuedWork();
    EXPECT_EQ(Calls(u"content"_s), 0);
    EXPECT_EQ(Calls(u"report"_s), 0);
    EXPECT_EQ(AsReport(skipped)->WebSource(), "") << "no report before the first";
    EXPECT_TRUE(std::dynamic_pointer_cast<HtmlTabModel>(skipped->TabModel()));
}

TEST_F(HtmlStepModelTest, WritesTheReportOnceFromTheDataOfAllStepsWithTheBoxesFilledIn) {
    const auto step = Report(QString::fromLatin1(Writes));
    const QString html = WebSourceOf(step);
    EXPECT_TRUE(html.contains(u"<h1>ctx: checks,report</h1>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<title>Report 1</title>"_s)) << "a screen reader names the report by its step";
    // The remark with its value 'Dry' is a child of the step too, yet it is missing from this
    // record.
    EXPECT_TRUE(html.contains(uR"(<p>{"customer":{"signature":null,"name":"Ada"}}</p>)"_s))
        << "the step's own record holds the values of its signature edits alone: " << html.toStdString();
    EXPECT_TRUE(html.contains(uR"(<legend id="customer.caption" class="signatureCaption">Ada</legend>)"_s));
    EXPECT_EQ(std::dynamic_pointer_cast<HtmlTabModel>(step->TabModel())->WebSource(), html);
    EXPECT_EQ(step->NextButtonHint(), QString());

    // A refresh rebuilds the step's tab from a new content, but keeps the report.
    step->NotifyGetVisible();
    step->UpdateStep();
    WaitUntil([&] { return step->Title() == "Report 2"; });
    // The title shows that the content ran a second time. A second report would be queued after
    // it, so the queue is emptied before the count is checked.
    RunQueuedWork();
    EXPECT_EQ(Calls(u"report"_s), 1);
    EXPECT_EQ(AsReport(step)->WebSource(), html);
}

TEST_F(HtmlStepModelTest, AReportThatCannotBeMadeShowsWhyAndAnEmptyOneSaysSo) {
    struct Case {
        // Goes into the content's props, where the report function is looked up.
        const char* Props;
        // A part of the error page's text, not the whole of it.
        const char* Shown;
    };
    const Case cases[] = {
        {"generateReportAsync: async () => { throw new Error('No customer on the order'); }",
         "No customer on the order"},
        {"generateReportAsync: async () => '<div>no page</div>'", "must have an html and a body element"},
        {"generateReportAsync: async () => 42",
         "The answer of 'generateReportAsync' of the wizard step 'report' must be a text; it is a number."},
        {"generateReportAsync: async () => new Date(NaN)", "must be a text; it is an invalid Date."},
        {"", "has no function 'generateReportAsync'"},
    };
    for (const Case& c : cases) {
        // Error pages add up over the cases, so the count is taken before the step is made and the
        // wait is for one more.
        const qsizetype errors = views->ErrorPages.size();
        const auto step = Report(QString::fromLatin1(c.Props));
        WaitUntil([&] { return views->ErrorPages.size() > errors; });
        EXPECT_TRUE(views->ErrorPages.last().contains(QString::fromLatin1(c.Shown))) << views->ErrorPages.last();
        EXPECT_EQ(AsReport(step)->WebSource(), "");
    }
    const auto empty = Report(u"generateReportAsync: async () => ''"_s);
    EXPECT_EQ(WebSourceOf(empty), "<html><body>No Content</body></html>");
}

TEST_F(HtmlStepModelTest, AReportStepLetGoWhileItsReportIsWrittenLivesUntilTheReportIsDone) {
    data.Js.Load(u"var gate;"_s);
    auto step = Report(u"generateReportAsync: async () => { await new Promise(resolve => gate = resolve); "
                       u"return '<html><body>Done</body></html>'; }"_s);
    // `gate` is undefined until the script stands at its promise, so a function here proves that
    // the report is being written and is held.
    WaitUntil([&] { return data.Js.Eval(u"typeof gate"_s) == Value(u"function"_s); });
    const std::weak_ptr<IIntermediateStepModel> left = step;
    // Drops the test's own reference; what still keeps the step alive is the work under way.
    step.reset();
    EXPECT_FALSE(left.expired()) << "the wizard closed while the report was written";
    data.Js.Run(u"gate();"_s);
    WaitUntil([&] { return left.expired(); });
    EXPECT_TRUE(views->ErrorPages.isEmpty());
}

TEST_F(HtmlStepModelTest, AReportThatFailsAfterItsWizardClosedShowsNoErrorPage) {
    data.Js.Load(u"var gate;"_s);
    auto step = Report(u"generateReportAsync: async () => { await new Promise(resolve => gate = resolve); "
                       u"throw new Error('No signer for this order'); }"_s);
    WaitUntil([&] { return data.Js.Eval(u"typeof gate"_s) == Value(u"function"_s); });
    // Closes the step for good, which the test above does not do; the failure that follows then
    // belongs to a page that is gone.
    Await(step->NotifyGetHiddenAsync(true));
    const std::weak_ptr<IIntermediateStepModel> left = step;
    step.reset();
    // Must start before the gate opens, since the error is logged while the script finishes.
    LogCapture log;
    data.Js.Run(u"gate();"_s);
    WaitUntil([&] { return left.expired(); });
    EXPECT_TRUE(views->ErrorPages.isEmpty()) << views->ErrorPages.join(u'\n');
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No signer for this order")) << log.Text();
}

TEST_F(HtmlStepModelTest, AnInvalidValidationMarksTheBoxesOfInvalidSignatures) {
    // The validate function would answer 'valid'. The null verdict below therefore shows that it
    // is not asked while the edits are invalid.
    const auto step = Report(QString::fromLatin1(Writes) + u", validate: () => ({ result: 'valid' })"_s);
    const QString before = WebSourceOf(step);
    EXPECT_FALSE(before.contains(u"class=\"korvid-error\""_s));
    const auto signature = AsReport(step)->SignatureById(u"customer"_s);
    ASSERT_TRUE(signature);
    // The signature is required and missing. After this notice and the validation below, the
    // source carries the error class on its box, which it lacked before.
    signature->NotifyAboutValidation();
    EXPECT_EQ(Await(step->CustomValidateFuncAsync(Value(), {}, false)), nullptr);
    EXPECT_TRUE(AsReport(step)->WebSource().contains(uR"(data-signature-pad-area="customer" class="korvid-error")"_s))
        << AsReport(step)->WebSource().toStdString();
}

} // namespace
} // namespace Korvid
