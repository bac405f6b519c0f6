/*
 * Derives a header's colours from a single flag, the model's IsDefaultStyle. Each colour property
 * tests that flag: when it is set, the value comes from a virtual GetBranded method, otherwise
 * from a constant written in the property. A subclass therefore changes the branded look by
 * overriding those methods and leaves the properties alone. The constants are neutral shades,
 * except the assistant button's, which stays a primary one.
 */
#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"
#include "ui/pages/headers/abstract/IPageHeaderViewModel.h"

namespace Korvid {

/// The colours of a header's title and buttons: neutral, or in the brand header colours while the model asks for the
/// brand style. Subclasses choose their own brand colours. UI thread.
class HeaderViewModelBase : public ObservableObject, public IPageHeaderViewModel {
    Q_OBJECT
    DERIVED_PROPERTY(bool, IsDefaultStyle, headerModel_->IsDefaultStyle())
    DERIVED_PROPERTY(Korvid::ApplicationStyle, TitleApplicationStyle,
                     IsDefaultStyle() ? GetBrandedTitleColor() : ApplicationStyle::Neutral_Intensity900)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackButtonBackgroundColorApplicationStyle,
                     IsDefaultStyle() ? GetBrandedBackButtonBackgroundColor() : ApplicationStyle::Neutral_Intensity100)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, BackButtonFillColorApplicationStyle,
                     IsDefaultStyle() ? GetBrandedBackButtonFillColor() : ApplicationStyle::Neutral_Intensity600)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, AssistantButtonFillColorApplicationStyle,
                     IsDefaultStyle() ? GetBrandedAssistantButtonFillColor() : ApplicationStyle::Primary_Intensity400)

public:
    std::shared_ptr<IPageHeaderModel> HeaderModel() const { return headerModel_; }

protected:
    // The model is fixed here and has no setter, so a page whose header changes kind needs another
    // view-model.
    explicit HeaderViewModelBase(std::shared_ptr<IPageHeaderModel> model) : headerModel_(std::move(model)) {}

    // These defaults show white on a primary shade. The tabbed headers replace all four, the
    // wizard header only the back button's background, so its title stays white.
    virtual ApplicationStyle GetBrandedTitleColor() const { return ApplicationStyle::General_IntensityWhite; }
    virtual ApplicationStyle GetBrandedBackButtonBackgroundColor() const {
        return ApplicationStyle::Primary_Intensity500;
    }
    virtual ApplicationStyle GetBrandedBackButtonFillColor() const { return ApplicationStyle::General_IntensityWhite; }
    virtual ApplicationStyle GetBrandedAssistantButtonFillColor() const {
        return ApplicationStyle::General_IntensityWhite;
    }

private:
    std::shared_ptr<IPageHeaderModel> headerModel_;
};

} // namespace Korvid
