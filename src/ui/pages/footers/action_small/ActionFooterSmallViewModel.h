#pragma once

#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"
#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"

namespace Korvid {

/// The two outer buttons and the circular primary button of a small-action footer. Belongs to the UI thread.
class ActionFooterSmallViewModel : public PrimaryActionFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageButtonExViewModel, LeftOuterButton, Make<ImageButtonExViewModel>(model_->LeftOuterButton()))
    DERIVED_OBJECT(ImageButtonExViewModel, RightOuterButton, Make<ImageButtonExViewModel>(model_->RightOuterButton()))

public:
    explicit ActionFooterSmallViewModel(std::shared_ptr<IActionFooterSmallModel> model);

protected:
    bool ShadesOtherColorStyles() const override { return true; }

private:
    std::shared_ptr<IActionFooterSmallModel> model_;
};

} // namespace Korvid
