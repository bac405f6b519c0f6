#include "framework/commands/GlobalDelegateCommandLockHelper.h"

#include <utility>

namespace Quillmark::GlobalDelegateCommandLockHelper {

namespace {

bool isBlocking = false;
bool isExecuting = false;

} // namespace

bool GlobalBlockDelegateCommands() {
    return isBlocking;
}

void SetGlobalBlockDelegateCommands(bool block) {
    isBlocking = block;
}

std::optional<Subscription> TryEnterGlobalExecutionLock() {
    if (!isBlocking)
        return Subscription();
    if (std::exchange(isExecuting, true))
        return std::nullopt;
    return Subscription([] { isExecuting = false; });
}

} // namespace Quillmark::GlobalDelegateCommandLockHelper
