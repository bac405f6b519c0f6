#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/base/ElementWithPropertiesModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"
#include "ui/elements/properties/PropertiesViewModel.h"

namespace Korvid {

/// The view-model of an element with a title, caption/value rows and a footer.
class ElementWithPropertiesViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title,
                   model_->Title() ? Make<TitleWithIconViewModel>(model_->Title()) : nullptr)
    /// Null while the element has no rows.
    DERIVED_OBJECT(PropertiesViewModel, Properties,
                   model_->Properties() ? PropertiesViewModel::Create(model_->Properties()) : nullptr)

public:
    ElementWithPropertiesViewModel(std::shared_ptr<ICustomElementModel> slot,
                                   std::shared_ptr<ElementWithPropertiesModel> model)
        : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

private:
    const std::shared_ptr<ElementWithPropertiesModel> model_;
};

} // namespace Korvid
