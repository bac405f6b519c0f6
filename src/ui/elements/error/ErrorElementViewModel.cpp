/*
 * Ties the error element's keyword and model to its view-model, and gathers the model's texts into
 * the map a report carries.
 */
#include "ui/elements/error/ErrorElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("errorElement", ErrorElementModel, ErrorElementViewModel, "Tambrel.Elements", "ErrorElementView");

// The base is initialised before model_, so it gets a copy of the pointer and only the member
// takes it by move.
ErrorElementViewModel::ErrorElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<ErrorElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

QVariantMap ErrorElementViewModel::ErrorDetails() const {
    return {{u"Description"_s, model_->Description()},
            {u"ErrorMessage"_s, model_->ErrorMessage()},
            {u"Callstack"_s, model_->Callstack()}};
}

} // namespace Korvid
