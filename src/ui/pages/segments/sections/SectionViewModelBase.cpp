/*
 * Gives section rows their id, such as "section:abc", and their grid place, both computed from the
 * model.
 */
#include "ui/pages/segments/sections/SectionViewModelBase.h"

#include "ui/grid/DataConverter.h"
#include "ui/pages/segments/sections/SectionModelBase.h"

namespace Korvid {

SectionViewModelBase::SectionViewModelBase(std::shared_ptr<ISectionModel> model) : model_(std::move(model)) {}

QString SectionViewModelBase::ComputeId() {
    return model_->SectionType() + u':' + model_->Id();
}

ResponsiveGridLayoutData SectionViewModelBase::ComputeLayoutData() {
    // Sort order 2.5 ranks at 2 and 3.5 at 4; one beyond the int range throws OverflowException.
    return DataConverter::GetLayoutForSection(SortingIndexOf(model_->SortOrder()));
}

} // namespace Korvid
