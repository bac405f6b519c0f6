/*
 * Registers the view-model and view for ErrorPageModel, and turns changes of the model's texts
 * into the ErrorDictChanged signal behind the ErrorDict map.
 */
#include "ui/pages/frame/error/ErrorPageViewModel.h"

#include "framework/observables/Observe.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"

namespace Korvid {

REGISTER_PAGE_VIEW_MODEL(ErrorPageModel, ErrorPageViewModel, "Tambrel.Pages", "ErrorPageView");

ErrorPageViewModel::ErrorPageViewModel(const std::shared_ptr<ObservableObject>&, std::shared_ptr<ErrorPageModel> model)
    : BasePageViewModel(model), model_(std::move(model)) {
    // Reads through model_, since the parameter is moved from by now; model_ also keeps the raw
    // pointer valid.
    subscriptions_ +=
        Observe([model = model_.get()] { return QStringList{model->Description(), model->Code(), model->Callstack()}; },
                [this] { Q_EMIT ErrorDictChanged(); });
}

QVariantMap ErrorPageViewModel::ErrorDict() const {
    return {
        {u"Description"_s, model_->Description()}, {u"Code"_s, model_->Code()}, {u"Callstack"_s, model_->Callstack()}};
}

} // namespace Korvid
