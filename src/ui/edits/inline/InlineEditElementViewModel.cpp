/*
 * Registers the inline edit element with its model, view-model and view, and makes the view-model
 * for the edit inside the card.
 */
#include "ui/edits/inline/InlineEditElementViewModel.h"

#include "foundation/services/Service.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {

REGISTER_ELEMENT("inlineEditElement", InlineEditElementModel, InlineEditElementViewModel, "Tambrel.Edits",
                 "InlineEditElementView");

std::shared_ptr<ObservableObject>
InlineEditElementViewModel::EditViewModelOf(const std::shared_ptr<EditModelBase>& edit) {
    if (!edit)
        return nullptr;
    // The factory takes a slot besides the model, so the edit gets one of its own; a later edit
    // replaces it.
    editSlot_ = std::make_shared<VirtualCustomElementModel>(u"edit"_s, edit);
    return Service::UiIntrinsicElementFactory->GetViewModel(editSlot_, edit);
}

} // namespace Korvid
