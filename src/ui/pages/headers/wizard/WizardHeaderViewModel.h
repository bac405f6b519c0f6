#pragma once

#include "ui/pages/headers/abstract/HeaderViewModelBase.h"
#include "ui/pages/headers/wizard/IWizardHeaderModel.h"
#include "ui/pages/kinds/wizard/progress/ProgressBarViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// A wizard's header as its views see it: white on the positive colour by default, dark on white otherwise. UI thread.
class WizardHeaderViewModel : public HeaderViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Title, Make<LabelViewModel>(model_->Title()))
    DERIVED_OBJECT(ProgressBarViewModel, ProgressBar, Make<ProgressBarViewModel>(model_->ProgressBarModel()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackgroundApplicationStyle,
                     IsDefaultStyle() ? ApplicationStyle::Positive_Intensity400
                                      : ApplicationStyle::General_IntensityWhiteX1)

public:
    explicit WizardHeaderViewModel(std::shared_ptr<IWizardHeaderModel> model);

protected:
    ApplicationStyle GetBrandedBackButtonBackgroundColor() const override {
        return ApplicationStyle::Positive_Intensity500;
    }

private:
    const std::shared_ptr<IWizardHeaderModel> model_;
};

} // namespace Korvid
