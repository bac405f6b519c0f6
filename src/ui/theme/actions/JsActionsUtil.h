#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

class IJsObject;

namespace JsActionsUtil {

/// Runs a control's script action while input is blocked. A failure goes to the error page, under the name of
/// `location`, and not to the caller. For the UI thread.
Task<> CallActionAndBlockInputAsync(std::shared_ptr<IJsObject> action, QString location);

} // namespace JsActionsUtil
} // namespace Korvid
