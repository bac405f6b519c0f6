#pragma once

#include "framework/events/Event.h"
#include "ui/menus/items/PopupMenuItemModelBase.h"
#include "ui/pages/frame/BasePageModel.h"

namespace Korvid {

/// The option of a filter that the user picked.
struct FilterChangedEventArgs {
    QString Id;
    QString FilterOptionId;
};

/// The page of record lists ("listPage"): a title, a summary and a menu of filters. The option that the user picks
/// goes into the page's options, and so into its navigation URI, and comes back to the page's script as the option
/// "filter" at the next run, which marks it in the menu and shows its caption as the title. UI thread.
class ListPageModel : public BasePageModel {
    STORED_VALUE(QString, Title)
    STORED_VALUE(QString, SummaryText)
    /// One entry per usable option of every filter, in the script's order; empty without filters.
    STORED_VALUE(MenuItemList, MenuItemModels)

public:
    ListPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);

    QString PageType() const override { return u"listPage"_s; }

    /// Once per pick, after the page was asked to run again, not after the run.
    Event<FilterChangedEventArgs> FilterChanged;

protected:
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;

private:
    /// What the page's props say of its title, summary and filter menu, read whole: a run is read before its tabs and
    /// applied after them, so that a refused run leaves the page as it was.
    struct Props {
        QString Title;
        QString SummaryText;
        MenuItemList MenuItems;
    };

    Props ReadProps(const IJsObject& props);
    void ApplyProps(Props props);
    /// The option's entry; its tap picks the option.
    std::shared_ptr<PopupMenuItemModelBase> CreateMenuItem(const QString& filterId, const QString& optionId,
                                                           const QString& caption, bool isSelected);
    void SelectFilterOption(const QString& filterId, const QString& optionId);

    /// The filter types that the error page has refused already.
    QStringList reportedFilterTypes_;
};

} // namespace Korvid
