#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The row of a section's footer. It spans the full width and ranks at the footer's own sort order, which the
/// content parser gives it right after its section's last card. Belongs to the UI thread.
class SectionFooterViewModel : public ISectionViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->SectionType() + u':' + model_->Id())
    DERIVED_PROPERTY(double, SortOrder, model_->SortOrder())
    DERIVED_PROPERTY(Korvid::ResponsiveGridLayoutData, LayoutData, ComputeLayoutData())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_OBJECT(ImageButtonExViewModel, ImageButtonViewModel, Make<ImageButtonExViewModel>(model_->ButtonModel()))

public:
    explicit SectionFooterViewModel(std::shared_ptr<SectionFooterModel> model);

    const std::shared_ptr<SectionFooterModel>& Model() const { return model_; }

private:
    ResponsiveGridLayoutData ComputeLayoutData();

    const std::shared_ptr<SectionFooterModel> model_;
};

} // namespace Korvid
