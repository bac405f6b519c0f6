#pragma once

#include "ui/pages/headers/abstract/HeaderViewModelBase.h"
#include "ui/pages/headers/tabbed/ITabbedHeaderModel.h"

namespace Korvid {

/// A header view-model with its page's tab strip, in the brand header colours while the brand style is asked for.
/// UI thread.
class TabbedHeaderViewModel : public HeaderViewModelBase {
    Q_OBJECT
    DERIVED_PROPERTY(Korvid::ApplicationStyle, IndicatorColor,
                     IsDefaultStyle() ? ApplicationStyle::BrandHeader_TabActive : TitleApplicationStyle())

protected:
    explicit TabbedHeaderViewModel(std::shared_ptr<ITabbedHeaderModel> model);

    // The simple and the detailed header share these.
    ApplicationStyle GetBrandedTitleColor() const override { return ApplicationStyle::BrandHeader_ForegroundPrimary; }
    ApplicationStyle GetBrandedBackButtonBackgroundColor() const override {
        return ApplicationStyle::BrandHeader_Ellipse;
    }
    ApplicationStyle GetBrandedBackButtonFillColor() const override {
        return ApplicationStyle::BrandHeader_ForegroundPrimary;
    }
    ApplicationStyle GetBrandedAssistantButtonFillColor() const override { return ApplicationStyle::BrandHeader_Orbek; }

private:
    std::shared_ptr<ITabbedHeaderModel> model_;
};

} // namespace Korvid
