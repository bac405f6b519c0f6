#pragma once

#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"
#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"

namespace Korvid {

/// The menu button, the secondary button and the primary action of an action-menu footer. Belongs to the UI thread.
class ActionMenuPageFooterViewModel : public PrimaryActionFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageButtonExViewModel, LeftButton, Make<ImageButtonExViewModel>(model_->LeftButton()))
    DERIVED_OBJECT(ImageButtonExViewModel, RightButton, Make<ImageButtonExViewModel>(model_->RightButton()))

public:
    explicit ActionMenuPageFooterViewModel(std::shared_ptr<IActionMenuPageFooterModel> model);

private:
    std::shared_ptr<IActionMenuPageFooterModel> model_;
};

} // namespace Korvid
