#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "ui/edits/input/TextEditTest.h"

namespace Korvid {
namespace {

/// Hands out the codes that the test queues; nothing once they are used up, as when the user cancels.
class QueuedScanner : public IBarcodeScannerProvider {
public:
    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QStringList> formats, JsObjectPtr processing,
                                                        JsObjectPtr) override {
        Formats = std::move(formats);
        HadProcessing = processing != nullptr;
        if (Codes.isEmpty())
            co_return std::nullopt;
        co_return Barcode{.Code = Codes.first(), .Format = u"QR_CODE"_s, .Data = Codes.takeFirst()};
    }

    QStringList Codes;
    std::optional<QStringList> Formats;
    bool HadProcessing = false;
};

class BarcodeScanTest : public TextEditTest {
protected:
    BarcodeScanTest() { repository.AddInstance<IBarcodeScannerProvider>(scanner); }

    std::shared_ptr<QueuedScanner> scanner = std::make_shared<QueuedScanner>();
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

constexpr char ScanningEdit[] =
    "({ value: 'Elm', valueCommitted: record,"
    "   barcodeScanner: { barcodeFormats: ['QR_CODE'], barcodeProcessing: code => code } })";

TEST_F(BarcodeScanTest, AScanIntoAFocusedEditKeepsItFocusedAndCancelReturnsToTheTextBeforeIt) {
    const auto edit = TextEditOf(QString::fromUtf8(ScanningEdit));
    int focusRequests = 0;
    const Subscription focusing = edit->FocusRequested.Subscribe([&] {
        ++focusRequests;
        Detach(edit->OnFocusedAsync()); // as the view answers
    });
    Focus(edit);
    scanner->Codes = {u"SN-4411"_s};
    Await(edit->BarcodeScannerFunctionAsync());
    EXPECT_EQ(edit->Text(), u"SN-4411"_s);
    EXPECT_EQ(scanner->Formats, QStringList({u"QR_CODE"_s}));
    EXPECT_TRUE(scanner->HadProcessing);
    EXPECT_EQ(focusRequests, 1);
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Committed(), QStringList());

    Await(edit->CancelButtonClicked());
    EXPECT_EQ(edit->Text(), u"Elm"_s);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(BarcodeScanTest, AScanIntoAnUnfocusedEditCommitsItAndACancelledOneChangesNothing) {
    const auto edit = TextEditOf(QString::fromUtf8(ScanningEdit));
    Await(edit->BarcodeScannerFunctionAsync());
    EXPECT_EQ(edit->Text(), u"Elm"_s);
    EXPECT_EQ(Committed(), QStringList());

    scanner->Codes = {u"SN-4411"_s};
    Await(edit->BarcodeScannerFunctionAsync());
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"SN-4411/user"_s}));

    // Read-only, or without a scanner in the definition, there is nothing to scan.
    scanner->Codes = {u"SN-9"_s};
    Update(*edit, u"({ readOnly: true, barcodeScanner: {} })"_s);
    Await(edit->BarcodeScannerFunctionAsync());
    Update(*edit, u"({})"_s);
    Await(edit->BarcodeScannerFunctionAsync());
    EXPECT_EQ(edit->Text(), u"SN-4411"_s);
}

} // namespace
} // namespace Korvid
