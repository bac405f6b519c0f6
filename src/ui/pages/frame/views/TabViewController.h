#pragma once

#include "framework/events/Event.h"
#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>

namespace Korvid {

class IListControllerBase;
class PageTabView;

/// How a page view adds, removes and selects its tabs, whatever tab view shows them. UI thread.
class ITabController {
public:
    virtual ~ITabController() = default;

    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual int ItemsCount() const = 0;
    virtual QQuickItem* TabView() const = 0;
    /// Shows the list's view as a tab after the others.
    virtual void AddItem(const IListControllerBase& list) = 0;
    /// `index` may be the count; beyond that it is out of range.
    virtual void InsertItem(int index, const IListControllerBase& list) = 0;
    virtual void RemoveItemAt(int index) = 0;

    /// The index of the newly selected tab, whoever selected it.
    Quillmark::Event<int> SelectionChanged;
};

/// The tab controller over a PageTabView, which the page's markup makes. UI thread.
///
/// The one there is: every platform shows the same tab view of our own, so there is no other tab control to wrap.
class TabViewController : public ITabController {
public:
    explicit TabViewController(PageTabView& tabView);
    ~TabViewController() override;

    int SelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    int ItemsCount() const override;
    QQuickItem* TabView() const override;
    void AddItem(const IListControllerBase& list) override;
    void InsertItem(int index, const IListControllerBase& list) override;
    void RemoveItemAt(int index) override;

private:
    QPointer<PageTabView> tabView_;
    QMetaObject::Connection selection_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
