#pragma once

#include "ui/elements/item/BaseItemElementViewModel.h"
#include "ui/elements/item/SuggestedItemElementModel.h"

namespace Korvid {

/// A suggested item for SuggestedItemElementView; it adds nothing to what both items bind. Belongs to the UI thread.
class SuggestedItemElementViewModel : public BaseItemElementViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SuggestedItemElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                  std::shared_ptr<SuggestedItemElementModel> model)
        : BaseItemElementViewModel(std::move(slot), std::move(model)) {}
};

} // namespace Korvid
