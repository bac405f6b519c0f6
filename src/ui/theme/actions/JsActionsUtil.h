#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

class IJsObject;

namespace JsActionsUtil {

/// Runs a control's script action. A failure goes to the error page, with `message` as its details, and not to the
/// caller. For the UI thread.
Task<> CallActionAsync(std::shared_ptr<IJsObject> action, QString message = {});
/// The same while input is blocked, with the name of `location` in the failure's details.
Task<> CallActionAndBlockInputAsync(std::shared_ptr<IJsObject> action, QString location);
/// What the error page says of an action at `location` that failed, such as "EditCard.SaveAsync thrown an Exception.",
/// in the user's language.
QString ThrownMessage(const QString& location);

} // namespace JsActionsUtil
} // namespace Korvid
