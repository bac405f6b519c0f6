#pragma once

#include <QList>

#include <memory>

namespace Korvid {

class IPageTab;

/// A page's view that shows tabs. UI thread.
class IPageWithTabsView {
public:
    virtual ~IPageWithTabsView() = default;

    virtual int TabCount() const = 0;
    /// The tab that is shown, or null.
    virtual std::shared_ptr<IPageTab> CurrentTab() const = 0;
};

/// A page's model that lets its tabs be chosen. UI thread.
class IPageViewModelWithTabs {
public:
    virtual ~IPageViewModelWithTabs() = default;

    /// The tabs in order.
    virtual QList<std::shared_ptr<IPageTab>> ListSource() const = 0;
    /// Shows the tab at that position; tells whether that changed anything.
    virtual bool SetSelectedTabIndex(int index) = 0;
};

} // namespace Korvid
