/*
 * Decides which script keywords make a section and passes the work on: models come from
 * GeneralSectionModel, view-models from the shared SectionViewModels lookup.
 */
#include "ui/pages/segments/sections/GeneralSectionModel.h"
#include "ui/pages/segments/sections/IUiSectionFactory.h"
#include "ui/pages/segments/sections/SectionViewModels.h"

namespace Korvid {

bool SectionFactory::IsSectionTypeSupported(const QString& type) const {
    return type == GeneralSectionModel::Keyword;
}

std::shared_ptr<ISectionModel> SectionFactory::GetSectionModel(const QString& type, const IJsObject& props,
                                                               double sortOrder) {
    // Every other keyword ends here without an exception, "sectionFooter" included, and its props
    // are not read.
    if (!IsSectionTypeSupported(type))
        return nullptr;
    return GeneralSectionModel::Create(props, sortOrder);
}

std::shared_ptr<ISectionViewModel> SectionFactory::GetSectionViewModel(const std::shared_ptr<ISectionModel>& model) {
    return SectionViewModels::Get(model);
}

} // namespace Korvid
