#include "ui/pages/segments/sections/SectionFooterViewModel.h"

#include "ui/grid/DataConverter.h"
#include "ui/pages/segments/sections/SectionModelBase.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SectionFooterViewModel, "Tambrel.Pages", "SectionFooterView");

SectionFooterViewModel::SectionFooterViewModel(std::shared_ptr<SectionFooterModel> model) : model_(std::move(model)) {}

ResponsiveGridLayoutData SectionFooterViewModel::ComputeLayoutData() {
    // Ranked by its own number, which follows its section's last card; without it the grid would put it first.
    return DataConverter::GetLayoutForSection(SortingIndexOf(model_->SortOrder()));
}

} // namespace Korvid
