#include "ui/pages/kinds/wizard/steps/report/HtmlReportStepController.h"

#include "foundation/logging/Log.h"
#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

REGISTER_VIEW(HtmlTabViewModel, "Tambrel.Pages", "HtmlReportStepView");

void HtmlReportStepController::SetView(HybridWebView* view) {
    thread_.Check();
    if (view_ == view)
        return;
    view_ = view;
    if (view_) {
        view_->Bridge().RegisterNativeFunction(
            u"openSignature"_s, [self = QPointer(this)](const QString& id) { return OpenSignatureAsync(self, id); });
        // The report is loaded by its own address, which the view lets through before it asks; a link in the
        // report, also to a local file, would leave it for a page that gets the bridge.
        connect(view_, &HybridWebView::shouldOverrideUrlLoading, this,
                [](ShouldOverrideUrlLoadingEventArgs* request) { request->SetHandled(true); });
        connect(view_, &HybridWebView::loadFinished, this, &HtmlReportStepController::OnLoadFinished);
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
    if (view_ && !refocus_.isEmpty())
        view_->CallJsFunction(u"focusSignature"_s, {std::exchange(refocus_, {})});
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
    co_await signature->SingleSignatureEditModel()->OpenSignatureAsync();
    const QString before = self && self->viewModel_ ? self->viewModel_->WebSource() : QString();
    tab->UpdateReport();
    // The refreshed report replaces the document, and with it the box that had the focus: the new one takes it, so
    // that the focus neither falls to the document untold nor is announced on the box that went.
    if (self && self->viewModel_ && self->viewModel_->WebSource() != before)
        self->refocus_ = id;
    co_return answer;
}

} // namespace Korvid
