#include "ui/pages/kinds/wizard/steps/report/HtmlReportStepController.h"

#include "foundation/logging/Log.h"
#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

REGISTER_VIEW(HtmlTabViewModel, "Tambrel.Pages", "HtmlReportStepView");

HtmlReportStepController::~HtmlReportStepController() {
    EndShowing();
}

void HtmlReportStepController::SetView(HybridWebView* view) {
    thread_.Check();
    if (view_ == view)
        return;
    if (view_)
        disconnect(view_, nullptr, this, nullptr);
    EndShowing();
    view_ = view;
    if (view_) {
        view_->Bridge().RegisterNativeFunction(
            u"openSignature"_s, [self = QPointer(this)](const QString& id) { return OpenSignatureAsync(self, id); });
        // The report is loaded by its own address, which the view lets through before it asks; a link in the
        // report, also to a local file, would leave it for a page that gets the bridge.
        connect(view_, &HybridWebView::shouldOverrideUrlLoading, this,
                [](ShouldOverrideUrlLoadingEventArgs* request) { request->SetHandled(true); });
        connect(view_, &HybridWebView::loadFinished, this, &HtmlReportStepController::OnLoadFinished);
        connect(view_, &HybridWebView::loadingEnded, this, &HtmlReportStepController::OnLoadingEnded);
        connect(view_, &HybridWebView::pageFocusRead, this, &HtmlReportStepController::EndShowing);
    }
    Q_EMIT viewChanged();
    Load();
}

void HtmlReportStepController::SetViewModel(HtmlTabViewModel* viewModel) {
    thread_.Check();
    if (viewModel_ == viewModel)
        return;
    disconnect(sourceConnection_);
    viewModel_ = viewModel;
    if (viewModel_)
        sourceConnection_ =
            connect(viewModel_, &HtmlTabViewModel::WebSourceChanged, this, &HtmlReportStepController::Load);
    Q_EMIT viewModelChanged();
    Load();
}

void HtmlReportStepController::Load() {
    if (!view_ || !viewModel_)
        return;
    const QString html = viewModel_->WebSource();
    // Until the step has written its report there is nothing to show.
    if (!html.isEmpty())
        view_->SetSource(WebViewSource::FromHtml(html));
}

void HtmlReportStepController::OnLoadFinished() {
    if (!view_ || refocus_.isEmpty())
        return;
    view_->CallJsFunction(u"focusSignature"_s, {std::exchange(refocus_, {})});
    // The page runs what it is given in order: its answer comes once the box has the focus.
    if (showing_) {
        focusAsked_ = true;
        view_->ReadPageFocus();
    }
}

void HtmlReportStepController::OnLoadingEnded() {
    // A load that failed has no box to focus, and its page no relay to answer.
    if (!focusAsked_)
        EndShowing();
}

void HtmlReportStepController::EndShowing() {
    focusAsked_ = false;
    if (const auto showing = std::exchange(showing_, std::nullopt))
        showing->TrySetCompleted();
}

void HtmlReportStepController::ScrollToElementByIdImpl(const QString& id) {
    thread_.Check();
    if (view_)
        view_->CallJsFunction(u"scrollToId"_s, {id});
}

Task<ValueList> HtmlReportStepController::OpenSignatureAsync(QPointer<HtmlReportStepController> self, QString id) {
    const ValueList answer{true};
    if (id.isEmpty() || !self || !self->viewModel_)
        co_return answer;
    const std::shared_ptr<HtmlTabModel> tab = self->viewModel_->Model();
    const auto step = std::dynamic_pointer_cast<HtmlStepModel>(tab->ContentProvider());
    const auto signature = step ? step->SignatureById(id) : nullptr;
    // A read-only edit shows its signature but takes no new one.
    if (!signature || signature->ReadOnly()) {
        Log::LogDebug("No signature to take for the report's box '{}'", id);
        co_return answer;
    }
    co_await signature->SingleSignatureEditModel()->OpenSignatureAsync(
        [self, id, tab] { return ShowSignedAsync(self, id, tab); });
    co_return answer;
}

Task<> HtmlReportStepController::ShowSignedAsync(QPointer<HtmlReportStepController> self, QString id,
                                                 std::shared_ptr<HtmlTabModel> tab) {
    if (!self || !self->viewModel_ || !self->view_)
        co_return;
    // The refreshed report replaces the document, and with it the box that had the focus: the new one takes it while
    // the pad still has the keys, so that they come back to it, and a screen reader hears neither the box that went
    // nor the document before it.
    self->EndShowing();
    const TaskCompletionSource<> showing;
    self->showing_ = showing;
    self->refocus_ = id;
    const QString before = self->viewModel_->WebSource();
    tab->UpdateReport();
    if (!self)
        co_return;
    if (!self->viewModel_ || self->viewModel_->WebSource() == before) {
        self->refocus_.clear();
        self->EndShowing();
        co_return;
    }
    co_await showing.GetTask();
}

} // namespace Korvid
