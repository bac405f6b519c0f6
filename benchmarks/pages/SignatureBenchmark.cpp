/*
 * Times the step from pressing Done on a signature pad to the edit's commit, and compares it with
 * resizing the same signature's image. The fixture sets up the services, shows the edit and counts
 * its commits. The benchmark clears, signs and confirms four times, keeps the least time, and then
 * feeds the last committed signature to four direct resizes through the image service that the
 * fixture registered.
 */
#include "foundation/guid/GuidService.h"
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/signature/SignatureDataUrl.h"
#include "platform/images/ImageService.h"
#include "support/Measuring.h"
#include "support/core/Await.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/dialogs/signature/SignaturePadDialogModule.h"
#include "ui/edits/signature/single/SingleSignatureEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// A single signature edit in the real window, with the real pad and image service.
class SigningEdit {
public:
    SigningEdit() {
        SignaturePadDialogModule(SignatureInk{}).AddSubcomponents(repository_);
        repository_.AddInstance<IImageService>(images);
        edit = Make<SingleSignatureEditModel>();
        edit->SetValues(u"Customer signature"_s, {}, {}, true, {}, true);
        // Subscribed after `SetValues`, so the count covers only what happens once the edit is set
        // up. The arguments of the event are ignored.
        commits_ = edit->ValueCommittedEvent.Subscribe([this](auto&&...) { ++commits; });
        viewModel_ = Make<SingleSignatureEditViewModel>(Make<VirtualCustomElementModel>(u"signature"_s), edit);
        window.ShowView(u"Tambrel.Edits"_s, u"SingleSignatureEditView"_s, viewModel_);
    }

    /// Opens the pad and signs across the whole page, in strokes from edge to edge.
    void SignAcrossThePage() {
        window.Click("signatureArea");
        // Being shown is not enough: the surface must also have reached the window's top edge, or
        // the bounds read next would place the strokes wrongly.
        WaitUntil([&] { return window.IsShown("signatureSurface") && window.BoundsOf("signatureSurface").y() == 0; });
        const QRectF page = window.BoundsOf("signatureSurface");
        for (int line = 0; line < 12; ++line) {
            const double y = page.top() + 100 + line * (page.height() - 200) / 11;
            window.Drag({page.left() + 20, y}, {page.right() - 20, y + (line % 2 ? -60 : 60)}, 40);
        }
    }

    /// From the press on Done until the edit has committed the reduced signature.
    double DoneToCommitSeconds() {
        // Taken before the click, so a commit made while the click is still being handled counts.
        // Comparing with the earlier count also leaves out commits from previous runs or from
        // clearing the edit.
        const int before = commits;
        const auto start = std::chrono::steady_clock::now();
        window.Click("done");
        WaitUntil([&] { return commits > before; });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    std::shared_ptr<ImageService> images = std::make_shared<ImageService>();
    TestWindow window{{.Size = {1280, 800}}};
    std::shared_ptr<SingleSignatureEditModel> edit;
    int commits = 0;

private:
    ScopedService viewServices_{Service::ViewServices, std::make_shared<FakeViewServices>()};
    // Declared before `components_`, whose provider is built from it, and therefore destroyed
    // after it.
    ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
    std::shared_ptr<SingleSignatureEditViewModel> viewModel_;
    Subscription commits_;
};

void SignatureDoneToCommit(benchmark::State& state) {
    for (auto _ : state) {
        SigningEdit signing;
        // Starts at the largest double, so that the first run always replaces it.
        double doneToCommit = std::numeric_limits<double>::max();
        for (int run = 0; run < 4; ++run) {
            // The same strokes reduce to the value that the edit holds, which commits nothing: each run signs anew.
            signing.edit->ClearSignature();
            signing.SignAcrossThePage();
            doneToCommit = std::min(doneToCommit, signing.DoneToCommitSeconds());
            // The pad must be gone before the next run clicks the signature area; the wait lies
            // outside the timed span.
            signing.window.WaitUntilGone("SignaturePad");
        }
        // The edit now holds the signature of the fourth run, and all four resizes work on these
        // same bytes.
        const QByteArray png = SignatureDataUrl::ToBytes(signing.edit->SignatureImageAsString());
        Fastest resize;
        for (int run = 0; run < 4; ++run)
            resize.Run([&] { Finish(signing.images->ResizeToPngAsync(png, 800, 600)); });
        state.counters["signature_done_to_commit_ms"] = doneToCommit * 1000;
        state.counters["signature_resize_ms"] = resize.Seconds() * 1000;
        // Shows how much the whole step costs beyond a bare resize: 90 ms against 60 ms gives 1.5.
        state.counters["signature_done_to_commit_vs_resize"] = doneToCommit / resize.Seconds();
    }
}
BENCHMARK(SignatureDoneToCommit)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
