#pragma once

#include "framework/commands/ICommand.h"
#include "scripting/objects/FromScript.h"

namespace Korvid::SearchHitAction {

/// What a tap on a hit runs: the script's `actionAsync` without arguments. A failure is logged as Fatal and shown on
/// the error page, over the page of the hit. Null for no function. For the UI thread.
std::shared_ptr<ICommand> MakeCommand(JsObjectPtr action);

} // namespace Korvid::SearchHitAction
