#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/views/IMainViewContentProvider.h"

#include <memory>

namespace Korvid {

/// A main-menu entry that is its own menu and makes the one built-in page that it opens, anew at each opening. It is a
/// popup entry: the menu neither highlights it nor opens it again after a restart. The navigation learns of it at
/// start-up. UI thread.
class PopupPageEntry : public IMainMenuProvider,
                       public IMainMenuItem,
                       public IMainViewContentProvider,
                       public std::enable_shared_from_this<PopupPageEntry> {
public:
    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const final;
    QString Id() const final { return id_; }
    int MenuPosition() const final { return position_; }
    bool IsPopup() const final { return true; }
    bool IsSidebarCapable() const final { return false; }
    /// Navigates to the page.
    Task<> ShowDialogAsync() final;

    QList<NavigationPageType> GetSupportedTypes() const final { return {page_}; }

protected:
    PopupPageEntry(QString id, int position, NavigationPageType page)
        : id_(std::move(id)), position_(position), page_(page) {}

    const ThreadAffinity thread_;

private:
    const QString id_;
    const int position_;
    const NavigationPageType page_;
};

} // namespace Korvid
