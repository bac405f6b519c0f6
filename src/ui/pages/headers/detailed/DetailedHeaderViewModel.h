#pragma once

#include "ui/pages/headers/detailed/IDetailedHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// The detailed header as its views see it: up to three title lines, and the second and third joined for the one line
/// that the desktop gives them. UI thread.
class DetailedHeaderViewModel : public TabbedHeaderViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Title1, GetOptionalTitle(model_->Title(), 0))
    DERIVED_OBJECT(LabelViewModel, Title2, GetOptionalTitle(model_->Title(), 1))
    DERIVED_OBJECT(LabelViewModel, Title3, GetOptionalTitle(model_->Title(), 2))
    DERIVED_OBJECT(LabelViewModel, Title3Desktop, GetTitle3Desktop(model_->Title()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, TitleApplicationStyle2,
                     IsDefaultStyle() ? ApplicationStyle::BrandHeader_ForegroundSecondary
                                      : ApplicationStyle::Neutral_Intensity600)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackgroundApplicationStyle,
                     IsDefaultStyle() ? ApplicationStyle::BrandHeader_Background
                                      : ApplicationStyle::General_IntensityWhiteX1)

public:
    explicit DetailedHeaderViewModel(std::shared_ptr<IDetailedHeaderModel> model);

    /// The title at `index`, or an empty, hidden line when there are fewer titles. Also the first: a script may give
    /// an empty list.
    static std::shared_ptr<LabelViewModel> GetOptionalTitle(const QStringList& titles, qsizetype index);
    /// For exactly three titles, the third with a bullet before it unless the second or third is blank; else empty.
    static std::shared_ptr<LabelViewModel> GetTitle3Desktop(const QStringList& titles);

private:
    std::shared_ptr<IDetailedHeaderModel> model_;
};

} // namespace Korvid
