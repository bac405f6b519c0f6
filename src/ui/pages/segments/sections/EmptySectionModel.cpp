/*
 * Sets up the implicit section's model and makes script updates and collapse calls throw, whatever
 * their arguments.
 */
#include "ui/pages/segments/sections/EmptySectionModel.h"

#include "framework/errors/Exception.h"

namespace Korvid {

// Takes the sort order here, because Update, which brings one to other sections, throws.
EmptySectionModel::EmptySectionModel(double sortOrder) : SectionModelBase(false) {
    SetSortOrder(sortOrder);
}

void EmptySectionModel::Update(const IJsObject&, double) {
    throw NotSupportedException(u"The implicit section takes no script section."_s);
}

bool EmptySectionModel::SetIsCollapsed(std::optional<bool>) {
    throw NotSupportedException(u"The implicit section cannot collapse."_s);
}

} // namespace Korvid
