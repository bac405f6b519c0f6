#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QPointF>

class QQuickItem;

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// An open dropdown menu. Belongs to the UI thread.
class IDropdownMenu {
public:
    virtual ~IDropdownMenu() = default;

    /// Raised once, however the menu closes: by its owner, or by a navigation that starts while it is open.
    Event<> Closed;

    /// Closing twice is harmless.
    virtual Task<> CloseAsync() = 0;
};

/// Hears of a press beside a dropdown menu, which stays open unless this closes it.
using DropdownClosingCallback = std::function<void(QPointF)>;

/// Shows a view-model's registered view in a panel at an anchor, until the caller closes it or a navigation starts.
/// Belongs to the UI thread.
class IDropdownMenuProvider {
public:
    virtual ~IDropdownMenuProvider() = default;

    /// Ends once the menu is shown.
    virtual Task<std::shared_ptr<IDropdownMenu>> ShowMenuItemsAsync(std::shared_ptr<ObservableObject> content,
                                                                    QQuickItem* anchor,
                                                                    DropdownClosingCallback closingCallback) = 0;
    virtual std::shared_ptr<IDropdownMenu> ShowMenuItems(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                                         DropdownClosingCallback closingCallback) = 0;
};

} // namespace Korvid
