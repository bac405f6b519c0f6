#pragma once

#include "framework/events/Subscription.h"

#include <optional>

/// While it is switched on, no command starts during another one's run. It is off by default. UI thread.
namespace Quillmark::GlobalDelegateCommandLockHelper {

bool GlobalBlockDelegateCommands();
void SetGlobalBlockDelegateCommands(bool block);

/// A handle that holds the lock until it is destroyed, or none if a command is running.
std::optional<Subscription> TryEnterGlobalExecutionLock();

} // namespace Quillmark::GlobalDelegateCommandLockHelper
