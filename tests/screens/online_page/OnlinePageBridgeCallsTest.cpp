/*
 * Checks the calls that a web page makes into the app to scan a code or ask for a signature. The
 * arguments arrive as JSON text, the dialogs of the rig answer with what the test put there, and
 * the result comes back as a list with one value. The first test covers the reading of formats
 * alone; the others run whole calls against a page's view-model, including one whose page is
 * already gone.
 */
#include "screens/online_page/OnlinePageBridgeCalls.h"

#include "foundation/values/Json.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "scripting/objects/ShownValueLimits.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using OnlinePageBridgeCalls::ReadAllowedFormats;

TEST(OnlinePageBridgeCallsTest, ReadsFormatsByNameOrNumberAndNoneAsEveryFormat) {
    EXPECT_EQ(ReadAllowedFormats(u"{\"allowedFormats\":[\"QR_CODE\",\"EAN_13\"]}"_s),
              QList<CodeFormat>({CodeFormat::QR_CODE, CodeFormat::EAN_13}));
    // The number is taken from the enum, so the check holds whatever value CODE_128 has.
    EXPECT_EQ(ReadAllowedFormats(u"{\"allowedFormats\":[%1]}"_s.arg(int(CodeFormat::CODE_128))),
              QList<CodeFormat>({CodeFormat::CODE_128}));
    // Absent, null and empty all have to give nullopt rather than an empty list, because nullopt
    // is what asks the scanner for every format.
    for (const QString& none :
         {u""_s, u"null"_s, u"{}"_s, u"{\"allowedFormats\":null}"_s, u"{\"allowedFormats\":[]}"_s})
        EXPECT_EQ(ReadAllowedFormats(none), std::nullopt) << none.toStdString();
    // Each would otherwise let a code of any format through.
    for (const QString& refused :
         {u"{\"allowedFormats\":[\"qr\"]}"_s, u"{\"allowedFormats\":[9999]}"_s, u"{\"allowedFormats\":\"QR_CODE\"}"_s,
          u"{\"allowedFormats\":{\"0\":\"QR_CODE\"}}"_s, u"{\"allowedFormats\":11}"_s})
        EXPECT_THROW(ReadAllowedFormats(refused), FormatException) << refused.toStdString();
    // Text that is not JSON has to fail too, but the type of the exception is left open here.
    EXPECT_ANY_THROW(ReadAllowedFormats(u"not json"_s));
}

class OnlinePageBridgeCallsPageTest : public testing::Test {
protected:
    // Declared before the page, whose initializer already calls Dependencies() on it.
    OnlinePageRig rig;
    std::shared_ptr<OnlinePageViewModel> page =
        Make<OnlinePageViewModel>(rig.Dependencies(), OnlinePageUri(QUrl(), QUrl(u"http://127.0.0.1/"_s)), QString());
};

TEST_F(OnlinePageBridgeCallsPageTest, AScanAnswersWithTheCodeAndTheFormatsNameOrNull) {
    rig.Dialogs->Scanned = Barcode{.Code = u"4006381333931"_s, .Format = CodeFormat::EAN_13, .Data = u"pump"_s};
    const ValueList scanned =
        Await(OnlinePageBridgeCalls::ScanBarcodeAsync(page, u"{\"allowedFormats\":[\"EAN_13\"]}"_s));
    ASSERT_EQ(scanned.size(), 1);
    EXPECT_EQ(ToJson(scanned[0]), R"({"Code":"4006381333931","Format":"EAN_13","Data":"pump"})");
    EXPECT_EQ(rig.Dialogs->AskedFormats, QList<CodeFormat>({CodeFormat::EAN_13}));

    rig.Dialogs->Scanned.reset();
    const ValueList cancelled = Await(OnlinePageBridgeCalls::ScanBarcodeAsync(page, u"null"_s));
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(cancelled[0].IsNull());
    // The first call left EAN_13 here, so nullopt proves that the second call reached the scanner
    // and passed no restriction.
    EXPECT_EQ(rig.Dialogs->AskedFormats, std::nullopt);
}

TEST_F(OnlinePageBridgeCallsPageTest, ASignatureAnswersWithItsImageAndPassesTitleThenName) {
    rig.Dialogs->Signed = Signature{.ImageDataUrl = u"data:image/png;base64,iVBOR"_s};
    const ValueList signature =
        Await(OnlinePageBridgeCalls::OpenSignaturePadAsync(page, u"{\"title\":\"Handover\",\"name\":\"J. Doe\"}"_s));
    EXPECT_EQ(rig.Dialogs->SignatureLabels, QStringList({"Handover", "J. Doe"}));
    ASSERT_EQ(signature.size(), 1);
    EXPECT_EQ(ToJson(signature[0]), R"({"ImageDataUrl":"data:image/png;base64,iVBOR","WasCancelled":false})");

    // Without a title the name must keep its second place: the first label arrives as null and
    // does not take over the name.
    Await(OnlinePageBridgeCalls::OpenSignaturePadAsync(page, u"{\"name\":\"J. Doe\"}"_s));
    EXPECT_TRUE(rig.Dialogs->SignatureLabels[0].isNull());

    // The pad lays its labels out on the UI thread, and a page of any origin names them.
    LogCapture log;
    // "Handover " has 9 characters with its space, so a million repeats give the 9000000 that the
    // warning reports.
    const QString runaway = u"Handover "_s.repeated(1'000'000);
    Await(OnlinePageBridgeCalls::OpenSignaturePadAsync(
        page, ToJson(Value(ValueMap{{u"title"_s, runaway}, {u"name"_s, runaway}}))));
    EXPECT_EQ(rig.Dialogs->SignatureLabels[0], runaway.left(ShownValueLimits::MaxTextLength));
    EXPECT_EQ(rig.Dialogs->SignatureLabels[1], runaway.left(ShownValueLimits::MaxTextLength));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"'name' of a web page's openSignaturePad has 9000000 characters"_s))
        << log.Text();
}

TEST_F(OnlinePageBridgeCallsPageTest, ACallAfterThePageClosedIsAnsweredAsCancelledWithNoMessageOnAnotherPage) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService scoped{Service::ViewServices, views};
    // The exchange empties the fixture's pointer, and the returned one ends with this statement.
    // The fixture therefore no longer keeps the page alive when the two calls try to reach it.
    const std::weak_ptr<OnlinePageViewModel> closed = std::exchange(page, nullptr);
    // A closed page still gets a list with one value, the same shape as a scan that the user
    // cancelled.
    EXPECT_EQ(ToJson(Value(Await(OnlinePageBridgeCalls::ScanBarcodeAsync(closed, u"{}"_s)))), "[null]");
    EXPECT_EQ(ToJson(Value(Await(OnlinePageBridgeCalls::OpenSignaturePadAsync(closed, u"{}"_s)))),
              R"([{"ImageDataUrl":null,"WasCancelled":true}])");
    EXPECT_TRUE(views->Snackbars.isEmpty()) << views->Snackbars.join(u'\n').toStdString();
}

} // namespace
} // namespace Korvid
