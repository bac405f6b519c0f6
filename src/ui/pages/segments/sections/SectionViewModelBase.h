#pragma once

#include "ui/pages/segments/sections/ISectionModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What the view-models of the general and the implicit section share: the header's full-width place in the grid,
/// ranked with the section's first card. Belongs to the UI thread.
class SectionViewModelBase : public ISectionViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, ComputeId())
    DERIVED_PROPERTY(double, SortOrder, ComputeSortOrder())
    DERIVED_PROPERTY(Korvid::ResponsiveGridLayoutData, LayoutData, ComputeLayoutData())

public:
    explicit SectionViewModelBase(std::shared_ptr<ISectionModel> model);

    const std::shared_ptr<ISectionModel>& Model() const { return model_; }

protected:
    virtual QString ComputeId();
    virtual double ComputeSortOrder() { return model_->SortOrder(); }
    ResponsiveGridLayoutData ComputeLayoutData();

    const std::shared_ptr<ISectionModel> model_;
};

} // namespace Korvid
