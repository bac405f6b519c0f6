#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

class IJsObject;

/// Runs a footer's script function while input is blocked; a failure, also that of a missing function, goes to the
/// error page as "<location> thrown an Exception.". For the UI thread.
Task<> RunFooterActionAsync(std::shared_ptr<IJsObject> function, QString location);

} // namespace Korvid
