#include "ui/edits/text/TextEditViewModels.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("textEdit", TextEditModel, TextEditViewModel, "Tambrel.Edits", "TextEditView");
REGISTER_ELEMENT("longTextEdit", LongTextEditModel, LongTextEditViewModel, "Tambrel.Edits", "LongTextEditView");

AbstractTextEditViewModel::AbstractTextEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                     std::shared_ptr<AbstractTextEditModel> model)
    : TextualInputEditViewModel(std::move(slot), std::move(model)) {}

void AbstractTextEditViewModel::InputFocusedImpl() {
    Detach(OnFocusedAsync());
}

void AbstractTextEditViewModel::InputUnfocusedImpl() {
    OnUnfocused();
}

TextEditViewModel::TextEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TextEditModel> model)
    : AbstractTextEditViewModel(std::move(slot), std::move(model)) {}

LongTextEditViewModel::LongTextEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<LongTextEditModel> model)
    : AbstractTextEditViewModel(std::move(slot), std::move(model)) {}

} // namespace Korvid
