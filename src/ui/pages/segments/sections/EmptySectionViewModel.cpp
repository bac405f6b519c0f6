/*
 * Registers the view of a section row without a header and hands the section's model to the base
 * class.
 */
#include "ui/pages/segments/sections/EmptySectionViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(EmptySectionViewModel, "Tambrel.Pages", "EmptySectionView");

EmptySectionViewModel::EmptySectionViewModel(std::shared_ptr<ISectionModel> model)
    : SectionViewModelBase(std::move(model)) {}

} // namespace Korvid
