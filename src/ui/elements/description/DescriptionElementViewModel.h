/*
 * Derives what the view shows from the model: a view model for each part and two flags for
 * visibility. The flags read the texts through the label models, so the model must have been
 * updated once before they are read.
 */
#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/description/DescriptionElementModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// A description element for its view. The heading and the text show only while they hold more than white space.
class DescriptionElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_OBJECT(LabelViewModel, Heading, Make<LabelViewModel>(model_->Heading()))
    DERIVED_OBJECT(LabelViewModel, Description, Make<LabelViewModel>(model_->Description()))
    DERIVED_PROPERTY(bool, HasHeading, !model_->Heading()->Text().trimmed().isEmpty())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description()->Text().trimmed().isEmpty())

public:
    // The base receives its copy of `model` before the member takes the pointer over.
    DescriptionElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                std::shared_ptr<DescriptionElementModel> model)
        : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

    const std::shared_ptr<DescriptionElementModel>& Model() const { return model_; }

private:
    // Const, so what is derived above follows one and the same model for the view model's whole
    // life.
    const std::shared_ptr<DescriptionElementModel> model_;
};

} // namespace Korvid
