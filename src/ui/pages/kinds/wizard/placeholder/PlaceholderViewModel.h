#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/pages/kinds/wizard/placeholder/PlaceholderModel.h"

namespace Korvid {

/// The welcome or closing step's picture and texts, drawn without a card. UI thread.
class PlaceholderViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, OrbekLarge, OrbekLarge, CONSTANT)
    VIEW_PROPERTY(QString, WizardPageStepType, WizardPageStepType, CONSTANT)
    DERIVED_PROPERTY(QString, Icon, model_->Icon())
    DERIVED_PROPERTY(QString, PlaceHolderTitle, model_->Subtitle1())
    DERIVED_PROPERTY(QString, PlaceHolderSubtitle, model_->Subtitle2())
    DERIVED_PROPERTY(QString, WhatsNextText, model_->WhatsNextText())
    DERIVED_PROPERTY(bool, IsWhatsNextElementVisible, !model_->WhatsNextText().isEmpty())

public:
    PlaceholderViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<PlaceholderModel> model);

    /// The assistant's picture, whatever the step's `Icon`.
    static QString OrbekLarge();
    QString WizardPageStepType() const { return model_->StepType(); }

protected:
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = false, .NoPadding = true};
    }
    bool IsTappableAsCard() override { return false; }
    /// There is one on a step, whatever its step.
    QString ComposeId() override { return u"WizardPlaceholderElement"_s; }

private:
    const std::shared_ptr<PlaceholderModel> model_;
};

} // namespace Korvid
