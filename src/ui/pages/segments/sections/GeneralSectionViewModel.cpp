#include "ui/pages/segments/sections/GeneralSectionViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(GeneralSectionViewModel, "Tambrel.Pages", "GeneralSectionView");

GeneralSectionViewModel::GeneralSectionViewModel(std::shared_ptr<GeneralSectionModel> model)
    : SectionViewModelBase(model), section_(std::move(model)) {}

} // namespace Korvid
