#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/IDropdownMenuProvider.h"

namespace Korvid {

/// Shows dropdown menus as overlays of the navigation. Belongs to the UI thread.
class DropdownMenuProvider : public IDropdownMenuProvider {
public:
    Task<std::shared_ptr<IDropdownMenu>> ShowMenuItemsAsync(std::shared_ptr<ObservableObject> content,
                                                            QQuickItem* anchor,
                                                            DropdownClosingCallback closingCallback) override;
    std::shared_ptr<IDropdownMenu> ShowMenuItems(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                                 DropdownClosingCallback closingCallback) override;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
