/*
 * Turns tab operations into changes of the tab view's child items: a list's view becomes a tab by
 * getting the tab view as its parent, and its place follows from the stacking order. The tab view
 * may be deleted first; the controller then reports no tabs and no selection.
 */
#include "ui/pages/frame/views/TabViewController.h"

#include "framework/errors/Exception.h"
#include "ui/pages/frame/views/ListControllers.h"
#include "ui/pages/frame/views/PageTabView.h"

namespace Korvid {

TabViewController::TabViewController(PageTabView& tabView) : tabView_(&tabView) {
    // The tab view as context ends the connection when it goes first. The destructor ends it in
    // the opposite case, where the lambda would use a deleted controller.
    selection_ = QObject::connect(&tabView, &PageTabView::selectedIndexChanged, &tabView,
                                  [this] { SelectionChanged.Raise(SelectedIndex()); });
}

TabViewController::~TabViewController() {
    QObject::disconnect(selection_);
}

int TabViewController::SelectedIndex() const {
    return tabView_ ? tabView_->SelectedIndex() : -1;
}

void TabViewController::SetSelectedIndex(int index) {
    thread_.Check();
    if (tabView_)
        tabView_->SetSelectedIndex(index);
}

int TabViewController::ItemsCount() const {
    return tabView_ ? int(tabView_->Tabs().size()) : 0;
}

QQuickItem* TabViewController::TabView() const {
    return tabView_;
}

void TabViewController::AddItem(const IListControllerBase& list) {
    thread_.Check();
    InsertItem(ItemsCount(), list);
}

void TabViewController::InsertItem(int index, const IListControllerBase& list) {
    thread_.Check();
    if (index < 0 || index > ItemsCount())
        throw ArgumentOutOfRangeException(u"index"_s,
                                          Format("There is no place {} among {} tabs.", index, ItemsCount()));
    if (!tabView_ || !list.View())
        return;
    // Read before the new view joins, so `tabs[index]` is the tab to be pushed back. Inserting N
    // at 1 into A, B, C first gives A, B, C, N, then A, N, B, C. `stackBefore` needs siblings, so
    // the parent is set first.
    const auto tabs = tabView_->Tabs();
    list.View()->setParentItem(tabView_);
    if (index < tabs.size())
        list.View()->stackBefore(tabs[index]);
}

void TabViewController::RemoveItemAt(int index) {
    thread_.Check();
    const auto tabs = tabView_ ? tabView_->Tabs() : QList<QQuickItem*>();
    if (index < 0 || index >= tabs.size())
        throw ArgumentOutOfRangeException(u"index"_s, Format("There is no tab {} among {}.", index, tabs.size()));
    // This takes the view out of the scene but does not delete it.
    tabs[index]->setParentItem(nullptr);
}

} // namespace Korvid
