/*
 * Turns the model that ViewerModel currently chooses into the view-model of the same kind, and
 * registers the QML view for each. ViewModelFor keeps the last result and asks GetViewModel for
 * another when the model object changes; GetViewModel tries one MakeIf per kind until a cast
 * succeeds.
 */
#include "screens/attachment_viewer/ViewerViewModel.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "screens/attachment_viewer/views/content/ImageViewModel.h"
#include "screens/attachment_viewer/views/content/PdfViewModel.h"
#include "screens/attachment_viewer/views/content/WebViewModel.h"
#include "screens/attachment_viewer/views/status/ErrorViewModel.h"
#include "screens/attachment_viewer/views/status/ProgressViewModel.h"
#include "screens/attachment_viewer/views/status/RemoteViewModel.h"
#include "screens/attachment_viewer/views/status/UnsupportedViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

// The view of each kind. A view stays while the next view-model is of the same kind, so that a running download
// only moves its circle on.
REGISTER_VIEW(ViewerViewModel, "Tambrel.Screens", "ViewerView");
REGISTER_VIEW(ImageViewModel, "Tambrel.Screens", "ImageViewer");
REGISTER_VIEW(PdfViewModel, "Tambrel.Screens", "PdfViewer");
REGISTER_VIEW(WebViewModel, "Tambrel.Screens", "WebViewer");
REGISTER_VIEW(ProgressViewModel, "Tambrel.Screens", "ProgressView");
REGISTER_VIEW(UnsupportedViewModel, "Tambrel.Screens", "UnsupportedView");
REGISTER_VIEW(ErrorViewModel, "Tambrel.Screens", "ErrorView");
REGISTER_VIEW(RemoteViewModel, "Tambrel.Screens", "RemoteView");

namespace {

// Null when the model is not a Model, which tells the loop in GetViewModel to try the next kind; a
// null pointer also casts to null.
template <class ViewModel, class Model>
std::shared_ptr<ViewerViewModelBase> MakeIf(const std::shared_ptr<ViewerModelBase>& model) {
    if (auto kind = std::dynamic_pointer_cast<Model>(model))
        return Make<ViewModel>(std::move(kind));
    return nullptr;
}

} // namespace

std::shared_ptr<ViewerViewModelBase> ViewerViewModel::GetViewModel(const std::shared_ptr<ViewerModelBase>& model) {
    for (const auto make :
         {&MakeIf<ImageViewModel, ImageModel>, &MakeIf<PdfViewModel, PdfModel>, &MakeIf<WebViewModel, WebModel>,
          &MakeIf<ProgressViewModel, ProgressModel>, &MakeIf<UnsupportedViewModel, UnsupportedModel>,
          &MakeIf<ErrorViewModel, ErrorModel>, &MakeIf<RemoteViewModel, RemoteModel>}) {
        if (auto viewModel = make(model))
            return viewModel;
    }
    // Dereferencing makes typeid name the object's actual class rather than the base. A null model
    // matches no kind, so it arrives here and is reported as "null".
    const ViewerModelBase* const kind = model.get();
    throw NotSupportedException(Format("Attachment state {} is not supported!", kind ? typeid(*kind).name() : "null"));
}

std::shared_ptr<ViewerViewModelBase> ViewerViewModel::ViewModelFor(const std::shared_ptr<ViewerModelBase>& model) {
    // Compares identity, not kind: Pending followed by Synchronizing on a download makes a second
    // ProgressModel and so a new view-model, whereas an upload keeps its content model and
    // view-model across both.
    if (!viewModel_ || viewModel_->Model() != model)
        viewModel_ = GetViewModel(model);
    return viewModel_;
}

} // namespace Korvid
