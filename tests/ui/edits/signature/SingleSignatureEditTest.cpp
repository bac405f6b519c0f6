/*
 * Drives the single signature edit through its real view: a click opens the pad, the mouse draws a
 * line, and Done hands the picture through the image service to the edit. The tests then compare
 * the edit's value, image, validity and number of commits. Pad and reduction work asynchronously,
 * so each test waits for a visible effect or runs the queued work before it checks that nothing
 * more happened.
 */
#include "support/navigation/FakeViewServices.h"
#include "support/ui/TestWindow.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/signature/Signing.h"
#include "ui/edits/signature/single/SingleSignatureEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {
namespace {

// The order of the members matters: signing_ keeps a reference to window_, and images_ refers to
// the service that signing_ owns, so each must come after what it uses.
class SingleSignatureEditTest : public EditsTest {
protected:
    SingleSignatureEditTest() {
        edit_ = Make<SingleSignatureEditModel>();
        Update(*edit_, u"({ caption: 'Customer signature', legalNotice: 'I accept the work.' })"_s);
        // Subscribed after the first Update, so the counter starts with what the test itself does.
        commits_ = edit_->ValueCommittedEvent.Subscribe([this](auto&&...) { ++commits; });
        viewModel_ = Make<SingleSignatureEditViewModel>(Make<VirtualCustomElementModel>(u"signature"_s), edit_);
        window_.ShowView(u"Tambrel.Edits"_s, u"SingleSignatureEditView"_s, viewModel_);
    }

    /// Opens the pad from the edit, and draws one line on it, which slants more with each `slant`.
    void Sign(int slant = 1) {
        window_.Click("signatureArea");
        signing_.Draw(slant);
    }

    void Done() { signing_.Done(); }

    std::shared_ptr<FakeViewServices> views_ = std::make_shared<FakeViewServices>();
    ScopedService viewServices_{Service::ViewServices, views_};
    TestWindow window_;
    Signing signing_{window_};
    // The same object that the component provider hands out, so setting Fail here makes the next
    // resize throw.
    FailingImageService& images_ = *signing_.Images;
    std::shared_ptr<SingleSignatureEditModel> edit_;
    std::shared_ptr<SingleSignatureEditViewModel> viewModel_;
    Subscription commits_;
    int commits = 0;
};

TEST_F(SingleSignatureEditTest, SigningShowsTheImageAndCommitsItsReducedPngTogether) {
    EXPECT_EQ(window_.TextOf("tapHereToSignLabel"), "Tap here to sign");
    EXPECT_FALSE(edit_->IsValid());
    Sign();
    Done();
    // This is the only wait before the checks: once the value is there, the image, the validity
    // and the single commit must be there too.
    WaitUntil([&] { return !edit_->Value().isNull(); });
    EXPECT_EQ(edit_->SignatureImageAsString().isEmpty(), false);
    EXPECT_TRUE(edit_->IsValid());
    EXPECT_EQ(commits, 1);

    const QString value = edit_->Value();
    EXPECT_LE(value.size(), 130000);
    const QImage stored = QImage::fromData(SignatureDataUrl::ToBytes(value));
    // The full 800 by 600 means that the first attempt was already short enough.
    EXPECT_EQ(stored.size(), QSize(800, 600));
    EXPECT_TRUE(stored.hasAlphaChannel());
    WaitUntil([&] { return window_.Property("signatureImage", "status").toInt() == 1; }); // Image.Ready
    EXPECT_FALSE(window_.IsShown("tapHereToSignLabel"));
    window_.SaveInBothThemes(u"edits/single-signature"_s);
}

TEST_F(SingleSignatureEditTest, ASecondSignatureCommitsOnlyAValueThatDiffersFromTheLast) {
    Sign();
    Done();
    WaitUntil([&] { return !edit_->Value().isNull(); });
    const QString first = edit_->Value();
    ASSERT_EQ(commits, 1);

    // The same stroke again gives the same reduced PNG: the value stays, and the page hears nothing new.
    Task<> opening = edit_->OpenSignatureAsync();
    signing_.Draw();
    Done();
    // The value does not change here, so there is nothing to poll for; the finished task tells
    // that the pad's result has been dealt with.
    Await(std::move(opening));
    RunQueuedWork();
    EXPECT_EQ(edit_->Value(), first);
    EXPECT_EQ(commits, 1);

    opening = edit_->OpenSignatureAsync();
    // The line now ends 60 pixels above and below the centre instead of 20, which makes a
    // different picture.
    signing_.Draw(3);
    Done();
    Await(std::move(opening));
    RunQueuedWork();
    EXPECT_NE(edit_->Value(), first);
    EXPECT_EQ(commits, 2);
}

TEST_F(SingleSignatureEditTest, CloseKeepsTheSignatureAndClearingASignatureThatIsRequiredCommitsNothing) {
    Sign();
    Done();
    WaitUntil([&] { return !edit_->Value().isNull(); });
    const QString first = edit_->Value();

    Sign();
    window_.Click("backButton");
    window_.WaitUntilGone("SignaturePad");
    RunQueuedWork();
    EXPECT_EQ(edit_->Value(), first);
    EXPECT_EQ(commits, 1);

    window_.Click("clearSignature");
    EXPECT_TRUE(edit_->Value().isNull());
    EXPECT_FALSE(edit_->IsValid());
    WaitUntil([&] { return window_.TextOf("assistiveText") == "The signature is mandatory"; });
    EXPECT_TRUE(window_.IsShown("tapHereToSignLabel"));
    // The value is gone and the edit invalid, yet the count stays at the one commit of the
    // signature.
    EXPECT_EQ(commits, 1);
}

// The pad closed before the reduction, whose error then showed on the error page: the drawing was gone.
TEST_F(SingleSignatureEditTest, AFailedReductionChangesNothingAndShowsOnThePadWhichKeepsTheDrawing) {
    Sign();
    Done();
    WaitUntil([&] { return !edit_->Value().isNull(); });
    const QString image = edit_->SignatureImageAsString(), value = edit_->Value();

    images_.Fail = true;
    Sign(3);
    // Not signing_.Done(), which waits for the pad to go: after a failure the pad stays open.
    window_.Click(window_.Find(u"done"_s, window_.Find(u"SignaturePad"_s)));
    WaitUntil([&] { return !views_->Alerts.isEmpty(); });
    EXPECT_TRUE(views_->Alerts.front().endsWith(u"|The image could not be scaled."_s));
    EXPECT_TRUE(views_->ErrorPages.isEmpty());
    EXPECT_TRUE(window_.IsShown("SignaturePad"));
    EXPECT_EQ(edit_->SignatureImageAsString(), image);
    EXPECT_EQ(edit_->Value(), value);
    EXPECT_EQ(commits, 1);

    // Done once more takes the same drawing.
    images_.Fail = false;
    // The pad is still open with the line of Sign(3), so nothing is drawn again before Done.
    Done();
    RunQueuedWork();
    EXPECT_NE(edit_->Value(), value);
    EXPECT_EQ(commits, 2);

    // Close after a failure leaves the edit as it was.
    images_.Fail = true;
    const QString second = edit_->Value();
    Sign(5);
    window_.Click(window_.Find(u"done"_s, window_.Find(u"SignaturePad"_s)));
    // The alerts are never cleared, so the second failure is the one that brings the list to two.
    WaitUntil([&] { return views_->Alerts.size() == 2; });
    window_.Click("backButton");
    window_.WaitUntilGone("SignaturePad");
    RunQueuedWork();
    EXPECT_EQ(edit_->Value(), second);
    EXPECT_EQ(commits, 2);
}

TEST_F(SingleSignatureEditTest, ReadOnlyThroughItsPageNeitherOpensThePadNorClears) {
    Sign();
    Done();
    WaitUntil([&] { return !edit_->Value().isNull(); });
    const QString value = edit_->Value();

    edit_->SetParentReadOnly(true);
    window_.Settle();
    window_.Click("signatureArea");
    window_.Settle();
    RunQueuedWork();
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    // Nobody would close a pad opened here, so the wait can only end because the call returns
    // without opening one.
    Await(edit_->OpenSignatureAsync());
    EXPECT_FALSE(window_.IsShown("SignaturePad"));
    // Called on the model directly, which shows that the model itself refuses and does not rely on
    // the view to hide the button.
    edit_->ClearSignature();
    EXPECT_EQ(edit_->Value(), value);
    EXPECT_FALSE(edit_->SignatureImageAsString().isEmpty());
    EXPECT_TRUE(edit_->IsValid());
}

} // namespace
} // namespace Korvid
