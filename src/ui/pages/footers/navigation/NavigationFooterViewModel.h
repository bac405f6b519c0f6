#pragma once

#include "ui/pages/footers/navigation/INavigationFooterModel.h"
#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"

namespace Korvid {

/// The five buttons of the navigation footer. The views bind to this class itself, not to an interface of its four
/// side buttons: a view-model has one QObject base, which here is the primary-action footer's. Belongs to the UI
/// thread.
class NavigationFooterViewModel : public PrimaryActionFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageButtonExViewModel, LeftOuterButton, Make<ImageButtonExViewModel>(model_->LeftOuterButton()))
    DERIVED_OBJECT(ImageButtonExViewModel, LeftInnerButton, Make<ImageButtonExViewModel>(model_->LeftInnerButton()))
    DERIVED_OBJECT(ImageButtonExViewModel, RightInnerButton, Make<ImageButtonExViewModel>(model_->RightInnerButton()))
    DERIVED_OBJECT(ImageButtonExViewModel, RightOuterButton, Make<ImageButtonExViewModel>(model_->RightOuterButton()))

public:
    explicit NavigationFooterViewModel(std::shared_ptr<INavigationFooterModel> model);

protected:
    /// The primary button is a circular icon button.
    bool ShadesOtherColorStyles() const override { return true; }

private:
    std::shared_ptr<INavigationFooterModel> model_;
};

} // namespace Korvid
