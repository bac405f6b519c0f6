#pragma once

#include "framework/tasks/Task.h"

#include <memory>

namespace Korvid {

class INavigationManager;

/// What follows when an address is handed to the desktop's browser: a failure opens the error page, above the page
/// the user was on, and goes to the log with the reason. UI thread.
namespace BrowserHandOver {

/// `opening` ends false when the sign-in had no signed-in address for a page of the backend. Never fails.
Task<> OpenOrShowErrorAsync(std::weak_ptr<INavigationManager> navigation, Task<bool> opening);

} // namespace BrowserHandOver

} // namespace Korvid
