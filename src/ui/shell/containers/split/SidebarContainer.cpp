#include "ui/shell/containers/split/SidebarContainer.h"

namespace Korvid {

SidebarContainer::SidebarContainer(const ShellPage& rootView) : ShellPage(rootView.NavigationView(), rootView.Page()) {
    SetContext(rootView.Context());
    SetAutomationId(rootView.AutomationId());
    // The root view beneath its pages: dark text on the status bar, whatever the root view asks.
    SetOwnStatusBarTextColor(StatusBarTextColor::Black);
}

} // namespace Korvid
