#pragma once

#include "framework/tasks/Task.h"
#include "ui/shell/remote/HostMessages.h"

namespace Korvid {

class MainMenu;

/// What the remote control does to the pages on the stack and with the main menu. Each answers its request; a failed
/// check is a failed answer, and only a failure of the page itself throws. UI thread, where the pages live.
namespace RemoteControlActions {

Task<HostResponse> ActionScrollToAsync(HostRequest request);
Task<HostResponse> ActionScrollTheAsync(HostRequest request);
Task<HostResponse> ActionGetElementInfoAsync(HostRequest request);
HostResponse ActionSelectTab(const HostRequest& request);
HostResponse GetMainMenuInfo(const HostRequest& request, const MainMenu& menu);

} // namespace RemoteControlActions

} // namespace Korvid
