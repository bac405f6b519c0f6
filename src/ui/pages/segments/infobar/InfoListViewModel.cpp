/*
 * Registers the info bar's view and makes the view-models for its left and right pair.
 */
#include "ui/pages/segments/infobar/InfoListViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(InfoListViewModel, "Tambrel.Pages", "InfoBarView");

std::shared_ptr<PropertyViewModel> InfoListViewModel::RowAt(qsizetype index) {
    const auto rows = model_->PropertyList();
    // With one row, index 0 gives a pair and index 1 gives null.
    return index < rows.size() ? Make<PropertyViewModel>(rows[index], std::weak_ptr<PropertiesModel>()) : nullptr;
}

} // namespace Korvid
