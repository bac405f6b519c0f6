#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/pages/headers/abstract/HeaderViewModelBase.h"
#include "ui/pages/headers/tabbed/ITabbedHeaderModel.h"
#include "ui/pages/headers/tabbed/TabButtonViewModel.h"

namespace Korvid {

/// A header view-model with its page's tab strip, in the brand header colours while the brand style is asked for.
/// UI thread.
class TabbedHeaderViewModel : public HeaderViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Writing it selects the page's tab.
    TWO_WAY_PROPERTY(int, SelectedTabIndex, SelectedTabIndexOfPage(), SelectTab(value))
    MAPPED_LIST(TabButtonViewModel, ItemSource, TabsOfPage(), Make<TabButtonViewModel>(item, this))
    DERIVED_PROPERTY(bool, AreTabsVisible, TabsOfPage().size() > 1)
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
    ObjectList<ITabModel> TabsOfPage() const;
    int SelectedTabIndexOfPage() const;
    void SelectTab(int index);

    std::shared_ptr<ITabbedHeaderModel> model_;
};

} // namespace Korvid
