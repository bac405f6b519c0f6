#pragma once

#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/views/ICancelableView.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/kinds/wizard/WizardPageFooterViewModel.h"

namespace Korvid {

/// What a wizard page shows beyond every page: its own footer with Back and Next, which also shows the page's
/// snackbar, whether the wizard has a welcome and a closing step (which chooses the page's view once), and the kind of
/// the step on screen, which recolours the page on the closing step. The user closes a wizard rather than leaves it.
/// UI thread.
class WizardPageViewModel : public BasePageViewModel, public ICancelableView, public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsGeneralMode, model_->IsGeneralMode())
    DERIVED_PROPERTY(QString, WizardPageStepType,
                     WizardPageFooterViewModel::StepTypeName(model_->CurrentWizardStepType()))
    /// False for a wizard in the neutral colour style, whose header is white.
    DERIVED_PROPERTY(bool, IsDefaultStyle, model_->WColorStyle() == WizardPageModel::WizardColorStyle::Positive)
    /// Changes with each step that comes on screen.
    DERIVED_PROPERTY(int, StepChanges, model_->StepChanges())
    DERIVED_OBJECT(WizardPageFooterViewModel, Footer, footer_)

public:
    WizardPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<WizardPageModel> model);

protected:
    std::shared_ptr<ObservableObject> ComputeFooterModel() override { return footer_; }
    /// The same while the wizard's steps come and go: "wizardPage:" and the page's id.
    QString ComputeId() override { return model_->PageType() + u":"_s + model_->Id(); }

private:
    const std::shared_ptr<WizardPageModel> model_;
    const std::shared_ptr<WizardPageFooterViewModel> footer_;
};

} // namespace Korvid
