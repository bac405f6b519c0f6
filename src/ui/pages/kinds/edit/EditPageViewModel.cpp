/*
 * Registers the edit page's kind with its model and view, and builds the footer and trash button
 * from that model once, as the view-model is made.
 */
#include "ui/pages/kinds/edit/EditPageViewModel.h"

#include "ui/pages/frame/factory/PageKindRegistry.h"

namespace Korvid {

REGISTER_PAGE_KIND("editPage", EditPageModel, EditPageViewModel, "Tambrel.Pages", "EditPageView");

namespace {

std::shared_ptr<ImageButtonExViewModel> TrashButtonOf(const EditPageModel& model) {
    // Visibility is read only here: a button hidden now stays the empty view-model for good.
    const auto& trash = model.TrashButtonModel();
    return trash && trash->IsVisible() ? Make<ImageButtonExViewModel>(trash) : ImageButtonExViewModel::Empty();
}

} // namespace

EditPageViewModel::EditPageViewModel(const std::shared_ptr<ObservableObject>&, std::shared_ptr<EditPageModel> model)
    : BasePageViewModel(model),
      model_(std::move(model)),
      footer_(Make<EditPageFooterViewModel>(model_)),
      trashButton_(TrashButtonOf(*model_)) {}

Task<> EditPageViewModel::NotifyGetHiddenAsync(bool isClose) {
    // A page that is merely hidden keeps its model undisposed.
    if (isClose)
        model_->Dispose();
    co_return;
}

} // namespace Korvid
