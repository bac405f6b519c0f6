#include "ui/shell/containers/split/SidebarContainer.h"

namespace Korvid {

SidebarContainer::SidebarContainer(const ShellPage& rootView) : ShellPage(rootView.NavigationView(), rootView.Page()) {
    SetContext(rootView.Context());
    SetAutomationId(rootView.AutomationId());
}

} // namespace Korvid
