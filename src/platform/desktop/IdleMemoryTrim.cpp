#include "platform/desktop/IdleMemoryTrim.h"

namespace Korvid {

IdleMemoryTrim::IdleMemoryTrim(std::function<void()> trim, std::chrono::milliseconds quiet)
    : trim_(std::move(trim)), debounce_(quiet) {}

void IdleMemoryTrim::Notice() {
    Detach(debounce_.DebounceAsync([trim = trim_] { return Executor::Pool()->RunAsync(trim); }));
}

} // namespace Korvid
