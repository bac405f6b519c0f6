/*
 * Registers the "detailsPage" kind with its model, view-model and view, and works out from the
 * page's header which bar may stand in for the page and which colour style it takes.
 */
#include "ui/pages/kinds/details/DetailsPageViewModel.h"

#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"
#include "ui/pages/headers/detailed/DetailedHeaderMinimizedViewModel.h"

namespace Korvid {

REGISTER_PAGE_KIND("detailsPage", DetailsPageModel, DetailsPageViewModel, "Tambrel.Pages", "DetailsPageView");

DetailsPageViewModel::DetailsPageViewModel(const std::shared_ptr<ObservableObject>&,
                                           std::shared_ptr<DetailsPageModel> model)
    : BasePageViewModel(model), model_(std::move(model)) {}

std::shared_ptr<ObservableObject> DetailsPageViewModel::GetMinimizedView(const NavigationUri& uri,
                                                                         std::function<void()> close) {
    if (!IsMinimizable())
        return nullptr;
    // The cast gives null both for a missing header and for one of another kind, so the one check
    // below covers both.
    const auto header = std::dynamic_pointer_cast<DetailedHeaderViewModel>(HeaderModel());
    return header ? Make<DetailedHeaderMinimizedViewModel>(header, uri, std::move(close)) : nullptr;
}

QString DetailsPageViewModel::ComputeHeaderColorStyle() {
    const auto header = model_->HeaderModel();
    // A page without a header counts as "White", just like one whose header has a style of its
    // own.
    return header && header->IsDefaultStyle() ? u"Primary"_s : u"White"_s;
}

} // namespace Korvid
