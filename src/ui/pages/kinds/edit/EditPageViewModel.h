#pragma once

#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/views/ICancelableView.h"
#include "navigation/views/IViewEvents.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/kinds/edit/EditPageFooterViewModel.h"

namespace Korvid {

/// What the edit page shows beyond every page: its own footer with the mode's buttons, which also shows the page's
/// snackbar, and the trash button of its header. The user closes the page rather than leaves it. Closing the page
/// releases its edits. UI thread.
class EditPageViewModel : public BasePageViewModel,
                          public ICancelableView,
                          public IViewEvents,
                          public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    /// A prepared view-model of the header's trash button, or an empty one.
    DERIVED_OBJECT(ImageButtonExViewModel, TrashButtonViewModel, trashButton_)
    DERIVED_OBJECT(EditPageFooterViewModel, Footer, footer_)

public:
    EditPageViewModel(const std::shared_ptr<ObservableObject>& owner, std::shared_ptr<EditPageModel> model);

    const std::shared_ptr<EditPageModel>& EditModel() const { return model_; }

    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool isClose) override;

protected:
    std::shared_ptr<ObservableObject> ComputeFooterModel() override { return footer_; }

private:
    const std::shared_ptr<EditPageModel> model_;
    const std::shared_ptr<EditPageFooterViewModel> footer_;
    const std::shared_ptr<ImageButtonExViewModel> trashButton_;
};

} // namespace Korvid
