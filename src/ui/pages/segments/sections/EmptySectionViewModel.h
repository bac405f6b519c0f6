#pragma once

#include "ui/pages/segments/sections/EmptySectionModel.h"
#include "ui/pages/segments/sections/SectionViewModelBase.h"

namespace Korvid {

/// The implicit section's row, and that of a kind without a view-model of its own: no header, only its full-width place
/// in the grid. Belongs to the UI thread.
class EmptySectionViewModel : public SectionViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit EmptySectionViewModel(std::shared_ptr<ISectionModel> model);

protected:
    QString ComputeId() override { return u"EmptySectionViewModel"_s; }
    double ComputeSortOrder() override { return 0; }
};

} // namespace Korvid
