/*
 * Scans codes into a text edit's model, with a queued scanner standing in for a device. The
 * fixture puts the scanner into a component repository that the scoped provider is built on. A
 * test queues codes, awaits the edit's scan function and compares the text and the commits; with
 * no code queued, the scan counts as cancelled.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "support/navigation/QueuedBarcodeScanner.h"
#include "ui/edits/input/TextEditTest.h"

namespace Korvid {
namespace {

class BarcodeScanTest : public TextEditTest {
protected:
    // Runs after all members are built, so the provider already exists when the scanner is added.
    BarcodeScanTest() { repository.AddInstance<IBarcodeScannerProvider>(scanner); }

    std::shared_ptr<QueuedBarcodeScanner> scanner = std::make_shared<QueuedBarcodeScanner>();
    // Declared before the provider built on it, so that it is made first and destroyed last.
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

// The processing function returns the code unchanged, so the tests can expect the scanned text
// itself.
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
    EXPECT_EQ(scanner->Formats, QList<CodeFormat>({CodeFormat::QR_CODE}));
    EXPECT_TRUE(scanner->HadProcessing);
    EXPECT_EQ(focusRequests, 1);
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(Committed(), QStringList());

    // The focus requested by the scan has not replaced the text saved at the first focus, so
    // cancel brings back Elm.
    Await(edit->CancelButtonClickedAsync());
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
    // Were either definition to scan, the queued SN-9 would replace the text.
    Update(*edit, u"({ readOnly: true, barcodeScanner: {} })"_s);
    Await(edit->BarcodeScannerFunctionAsync());
    Update(*edit, u"({})"_s);
    Await(edit->BarcodeScannerFunctionAsync());
    EXPECT_EQ(edit->Text(), u"SN-4411"_s);
}

} // namespace
} // namespace Korvid
