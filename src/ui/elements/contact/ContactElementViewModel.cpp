#include "ui/elements/contact/ContactElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("contactElement", ContactElementModel, ContactElementViewModel, "Tambrel.Elements", "ContactView");

ContactElementViewModel::ContactElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                 std::shared_ptr<ContactElementModel> model, bool isCompact,
                                                 bool isEmbedded)
    : ElementViewModelBase(std::move(slot), model),
      model_(std::move(model)),
      isCompact_(isCompact),
      isEmbedded_(isEmbedded) {}

QString ContactElementViewModel::CombineTexts(const QString& first, const QString& second) {
    if (first.isEmpty())
        return second.isNull() ? u""_s : second;
    if (second.isEmpty())
        return first;
    return first + u" · "_s + second;
}

} // namespace Korvid
