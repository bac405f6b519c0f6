/*
 * Decides the colours of a footer's primary button. PrimaryColorStyle reads the colour style from
 * the model, and IsBrandColorStyle wraps a button model in a view-model and sets its styles to
 * suit a given colour style. Primary gets fixed brand styles; other styles get shades from the
 * style manager if the derived class asks for them through ShadesOtherColorStyles, and otherwise
 * the view-model keeps its own.
 */
#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"

#include "foundation/services/Service.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {

PrimaryActionFooterViewModel::PrimaryActionFooterViewModel(std::shared_ptr<IPrimaryActionPageFooterModel> model)
    : BaseFooterViewModel(model), model_(std::move(model)) {}

ColorStyle PrimaryActionFooterViewModel::PrimaryColorStyle() const {
    const auto button = model_->PrimaryButtonModel();
    // A model without a button yet counts as Primary.
    return button ? button->ColorStyle() : ColorStyle::Primary;
}

// Returns a newly made, styled view-model, not a yes or no.
std::shared_ptr<ImageButtonExViewModel>
PrimaryActionFooterViewModel::IsBrandColorStyle(std::shared_ptr<ImageButtonExModel> button,
                                                ColorStyle colorStyle) const {
    auto viewModel = Make<ImageButtonExViewModel>(std::move(button));
    if (colorStyle == ColorStyle::Primary) {
        viewModel->SetStyleNormal(ApplicationStyle::BrandFooterAction_PrimaryNormal);
        viewModel->SetStyleMouseover(ApplicationStyle::BrandFooterAction_PrimaryMouseover);
        viewModel->SetStylePress(ApplicationStyle::BrandFooterAction_PrimaryPress);
        viewModel->SetStyleDisabled(ApplicationStyle::BrandFooterAction_PrimaryDisabled);
        viewModel->SetStyleFill(ApplicationStyle::BrandFooterAction_Secondary);
    } else if (ShadesOtherColorStyles()) {
        // Neutral takes X200, X100 and X700 for normal, mouseover and press, on a black fill;
        // another style such as General takes 400, 300 and 600 on white. The disabled style is not
        // set in this branch.
        const auto styles = Service::ApplicationStyleManager.Get();
        const bool isNeutral = colorStyle == ColorStyle::Neutral;
        viewModel->SetStyleNormal(styles->GetApplicationStyle(colorStyle, isNeutral ? ColorIntensity::IntensityX200
                                                                                    : ColorIntensity::Intensity400));
        viewModel->SetStyleMouseover(styles->GetApplicationStyle(colorStyle, isNeutral ? ColorIntensity::IntensityX100
                                                                                       : ColorIntensity::Intensity300));
        viewModel->SetStylePress(styles->GetApplicationStyle(colorStyle, isNeutral ? ColorIntensity::IntensityX700
                                                                                   : ColorIntensity::Intensity600));
        viewModel->SetStyleFill(isNeutral ? ApplicationStyle::General_IntensityBlackX1
                                          : ApplicationStyle::General_IntensityWhite);
    }
    return viewModel;
}

} // namespace Korvid
