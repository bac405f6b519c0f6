#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/footers/base/IPageFooterViewModel.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/theme/device/Thickness.h"

namespace Korvid {

/// The footer of a wizard page: Back and Next, the hint under Next's caption, and the page's snackbar. It has neither
/// an info bar nor a floating action button. The buttons keep their view-models for the page's life and follow their
/// models' captions, visibility and actions. UI thread.
class WizardPageFooterViewModel : public IPageFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageButtonExViewModel, NextButtonViewModel, next_)
    DERIVED_OBJECT(ImageButtonExViewModel, BackButtonViewModel, back_)
    DERIVED_PROPERTY(QString, NextButtonHint, model_->NextButtonHint())
    /// The phone's two columns: Next takes the second beside Back, both without it.
    DERIVED_PROPERTY(int, NextButtonColumn, model_->BackButtonModel()->IsVisible() ? 1 : 0)
    DERIVED_PROPERTY(int, NextButtonColumnSpan, model_->BackButtonModel()->IsVisible() ? 1 : 2)
    /// Room around the button's one line of large text: less with a hint, which takes a line of its own.
    DERIVED_PROPERTY(Korvid::Thickness, NextButtonMargin,
                     NextButtonHint().isEmpty() ? Thickness(5, 14, 5, 14) : Thickness(5, 5, 5, 6))
    /// A wizard without welcome and closing steps keeps one look on every step.
    DERIVED_PROPERTY(bool, IsGeneralMode, model_->IsGeneralMode())
    /// "FinalStep" on the closing step, "FirstOrIntermediateStep" on every other.
    DERIVED_PROPERTY(QString, WizardPageStepType, StepTypeName(model_->CurrentWizardStepType()))

public:
    explicit WizardPageFooterViewModel(std::shared_ptr<WizardPageModel> model);

    static QString StepTypeName(WizardStepType type);

protected:
    std::shared_ptr<ObservableObject> CreateInfoBarViewModel() override { return nullptr; }
    std::shared_ptr<ObservableObject> GetFloatingActionButtonViewModel() override { return nullptr; }

private:
    const std::shared_ptr<WizardPageModel> model_;
    const std::shared_ptr<ImageButtonExViewModel> next_;
    const std::shared_ptr<ImageButtonExViewModel> back_;
};

} // namespace Korvid
