/*
 * Checks how the options of a barcode scanner, written as script objects, become a format list and
 * two callable functions. Utility() takes a snapshot of the options, and the tests then await the
 * converted functions with a code as the scanner would. The processing function swallows failures
 * and reports them by snackbar and log, while the lookup lets a failure through to its caller.
 * Both kinds of report are read from the fake view services and the log capture.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

namespace Korvid {
namespace {

// What the user sees for any failure in the table below; the cause itself is looked for in the
// log.
constexpr char ProcessingFailed[] = "Exception occurred in the barcodeProcessing function. See log.";

class BarcodeScannerConfigurationTest : public ElementsTest {
protected:
    BarcodeScannerConfigurationUtility Utility(const QString& options) {
        return BarcodeScannerConfigurationUtility(*js.Snapshot(options));
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    LogCapture log;
};

TEST_F(BarcodeScannerConfigurationTest, KeepsOnlyExactlySpelledFormatsAndLeavesAbsentKeysNull) {
    const auto none = Utility(u"({})"_s);
    EXPECT_FALSE(none.BarcodeFormats());
    // An absent function converts to false, so it has to be tested before it is called.
    EXPECT_FALSE(none.BarcodeProcessing());
    EXPECT_FALSE(none.GetResults());

    const auto some = Utility(u"({ barcodeFormats: ['QR_CODE', 'qr_code', 7, 'EAN_13', 'QR_CODE'] })"_s);
    // 'qr_code' fails on its case and 7 is no text, so three of the five entries remain, in their
    // order and with the repeated QR_CODE.
    EXPECT_EQ(some.BarcodeFormats(), QList<CodeFormat>({CodeFormat::QR_CODE, CodeFormat::EAN_13, CodeFormat::QR_CODE}));
    // Nothing valid allows nothing, unlike no list at all.
    EXPECT_EQ(Utility(u"({ barcodeFormats: ['Code128'] })"_s).BarcodeFormats(), QList<CodeFormat>());
}

TEST_F(BarcodeScannerConfigurationTest, TheProcessingFunctionConvertsTheScriptsVerdictOrReportsItsFailure) {
    struct Case {
        const char* Function;
        std::optional<BarcodeProcessingResult> Expected;
        // True where the answer is an object without a valid `result`, or the function throws. An
        // answer that is no object, such as 'valid' or undefined, also gives no result but is not
        // reported.
        bool Reported;
    };
    const Case cases[] = {
        {"code => ({ result: 'valid' })", BarcodeProcessingResult{}, false},
        {"code => ({ result: 'valid', data: 'P-' + code })", BarcodeProcessingResult{.Data = u"P-4711"_s}, false},
        {"code => ({ result: 'invalid', errorMessage: 'Not ours' })",
         BarcodeProcessingResult{.Result = BarcodeProcessingResultOption::invalid, .ErrorMessage = u"Not ours"_s},
         false},
        {"code => 'valid'", std::nullopt, false},
        {"code => undefined", std::nullopt, false},
        {"code => ({ result: 'Valid' })", std::nullopt, true},
        {"code => ({ data: code })", std::nullopt, true},
        {"code => { throw new Error('no parts list'); }", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The snackbars and the log live as long as the fixture, so the reports of one case would
        // otherwise count for the next.
        views->Snackbars.clear();
        log.Clear();
        const auto utility = Utility(u"({ barcodeProcessing: "_s + QString::fromUtf8(c.Function) + u" })"_s);
        // The code is 4711, so `'P-' + code` has to come back as P-4711.
        const auto result = Await(utility.BarcodeProcessing()(u"4711"_s));
        // Has to stop the test on a mismatch, since the block below dereferences both optionals
        // once `result` is set.
        ASSERT_EQ(result.has_value(), c.Expected.has_value()) << c.Function;
        if (result) {
            EXPECT_EQ(result->Result, c.Expected->Result) << c.Function;
            EXPECT_EQ(result->ErrorMessage, c.Expected->ErrorMessage) << c.Function;
            EXPECT_EQ(result->Data, c.Expected->Data) << c.Function;
            // QString compares null and empty as equal, so the line above cannot tell absent data
            // from an empty text; this one does.
            EXPECT_TRUE(result->Data.isNull() == c.Expected->Data.isNull()) << c.Function;
        }
        EXPECT_EQ(views->Snackbars, c.Reported ? QStringList({ProcessingFailed}) : QStringList()) << c.Function;
        EXPECT_EQ(!log.Messages(LogLevel::Error).isEmpty(), c.Reported) << c.Function << log.Text();
    }
}

TEST_F(BarcodeScannerConfigurationTest, TheLookupBuildsAnElementForEachCompleteItemAndFailsWithoutData) {
    // The script picks its answer by the code: 'none' gives a result without data, 'text' gives no
    // object, and other codes give five items.
    const auto utility = Utility(uR"(({ getResults: async code => code === 'none' ? { result: 'valid' } :
                                                                 code === 'text' ? 'no answer' : {
        result: 'valid',
        data: [
            { type: 'descriptionElement' },
            { type: 'descriptionElement', props: { description: 'Pump ' + code } },
            { type: '', props: {} },
            'no element',
            { type: 'descriptionElement', props: { description: 'Seal' } },
        ] } }))"_s);
    const auto found = Await(utility.GetResults()(u"P-1"_s));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Result, BarcodeProcessingResultOption::valid);
    // The first item has no props, the third an empty type and the fourth is no object, so the
    // second and the fifth are left. Their ids count the elements built, Result0 and Result1, not
    // the positions 1 and 4 in the script's list.
    ASSERT_EQ(found->Data.size(), 2);
    EXPECT_EQ(found->Data[0]->property("Id").toString(), u"virtualElement:Result0"_s);
    EXPECT_EQ(found->Data[1]->property("Id").toString(), u"virtualElement:Result1"_s);
    ShowElements(found->Data);
    EXPECT_EQ(window.TextOf(window.Find("description", window.Find("virtualElement:Result0"))), u"Pump P-1"_s);

    // A failure reaches the scanner, which tells the user; only an answer that is no object means nothing found.
    EXPECT_THROWS(Await(utility.GetResults()(u"none"_s)), JsApiInvalidUsageException, "no data");
    EXPECT_FALSE(Await(utility.GetResults()(u"text"_s)));
    EXPECT_EQ(views->Snackbars, QStringList());
}

} // namespace
} // namespace Korvid
