#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/elements/item/BaseItemElementViewModel.h"
#include "ui/elements/item/ItemElementModel.h"

namespace Korvid {

/// An item for ItemElementView. Belongs to the UI thread.
class ItemElementViewModel : public BaseItemElementViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// An invisible button while the item has none.
    DERIVED_OBJECT(ImageButtonExViewModel, IconAction,
                   model_->IconAction() ? Make<ImageButtonExViewModel>(model_->IconAction())
                                        : ImageButtonExViewModel::Empty())

public:
    ItemElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ItemElementModel> model)
        : BaseItemElementViewModel(std::move(slot), model), model_(std::move(model)) {}

private:
    const std::shared_ptr<ItemElementModel> model_;
};

} // namespace Korvid
