#pragma once

#include "framework/tasks/Task.h"

#include <QList>
#include <QString>

#include <memory>

namespace Korvid {

/// Whether an item's page may be shown in the side bar of the large layout.
class ISidebarCapable {
public:
    virtual ~ISidebarCapable() = default;

    virtual bool IsSidebarCapable() const = 0;
};

/// One entry that a component contributes to the main menu. Belongs to the UI thread.
class IMainMenuItem : public ISidebarCapable {
public:
    /// Under this the last selected entry is remembered, such as "dashboard" or a script item's id.
    virtual QString Id() const = 0;
    virtual QString Caption() const = 0;
    /// An icon name or image resource.
    virtual QString Icon() const = 0;
    /// 0 and up count from the start of the menu, negative values from its end: -1 is the last.
    virtual int MenuPosition() const = 0;
    /// Running it opens a dialog or popup instead of becoming the active page.
    virtual bool IsPopup() const = 0;
    /// Navigates to the item's page as a root, or opens its dialog.
    virtual Task<> ShowDialogAsync() = 0;
};

/// A component that contributes items to the main menu. Register it under this interface. Belongs to the UI thread.
class IMainMenuProvider {
public:
    virtual ~IMainMenuProvider() = default;

    /// Observable: a provider whose items change reports the read, and the menu is built again at each change.
    virtual QList<std::shared_ptr<IMainMenuItem>> MenuItems() const = 0;
};

} // namespace Korvid
