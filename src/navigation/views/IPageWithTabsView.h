#pragma once

#include <QList>

#include <memory>

namespace Korvid {

class IPageTab;

/// A page's view-model that lets its tabs be chosen. UI thread.
class IPageViewModelWithTabs {
public:
    virtual ~IPageViewModelWithTabs() = default;

    /// The tabs in order, as the view-models that the page shows them with.
    virtual QList<std::shared_ptr<IPageTab>> PageTabs() const = 0;
    /// Shows the tab at that position.
    virtual void SelectTab(int index) = 0;
};

/// A page's view that shows tabs. UI thread.
class IPageWithTabsView {
public:
    virtual ~IPageWithTabsView() = default;

    virtual int TabCount() const = 0;
    /// The tab that is shown, or null.
    virtual std::shared_ptr<IPageTab> CurrentTab() const = 0;
    /// The view-model of the page that it shows now, through which a tab is chosen; null when that has no tabs.
    virtual std::shared_ptr<IPageViewModelWithTabs> TabsViewModel() const = 0;
};

} // namespace Korvid
