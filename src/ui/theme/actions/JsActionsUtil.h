#pragma once

#include "framework/tasks/Task.h"

#include <chrono>

namespace Korvid {

class IJsObject;

namespace JsActionsUtil {

/// The longest that a control's action keeps the page's input blocked. A promise that never settles must not leave
/// the page dead; the action itself runs on.
inline constexpr std::chrono::seconds ActionInputBlockLimit{5};

/// Runs a control's script action. A failure goes to the error page, with `message` as its details, and not to the
/// caller. For the UI thread.
Task<> CallActionAsync(std::shared_ptr<IJsObject> action, QString message = {});
/// The same while input is blocked, with the name of `location` in the failure's details. After
/// `ActionInputBlockLimit` the page takes input again and the user is told; the result still follows the action, so
/// that the control that started it does not start it a second time meanwhile.
Task<> CallActionAndBlockInputAsync(std::shared_ptr<IJsObject> action, QString location);
/// What the error page says of an action at `location` that failed, such as "EditCard.SaveAsync thrown an Exception.",
/// in the user's language.
QString ThrownMessage(const QString& location);

} // namespace JsActionsUtil
} // namespace Korvid
