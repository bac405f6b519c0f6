#include "packages/PackageErrorButtons.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {

PackageErrorActions PackageErrorButtons::For(ContinueWith how) {
    thread_.Check();
    return {
        .Continue = [this, alive = Lifetime(), how]() -> Task<> {
            if (alive.expired())
                return {};
            return PressAsync([this, how] { return handlers_.Continue(how); });
        },
        .Retry = [this, alive = Lifetime()]() -> Task<> {
            if (alive.expired())
                return {};
            return PressAsync(handlers_.Retry);
        },
        .Relogin =
            [this, alive = Lifetime()] {
                if (!alive.expired())
                    handlers_.Relogin();
            },
    };
}

Task<> PackageErrorButtons::PressAsync(std::function<Task<>()> action) {
    thread_.Check();
    if (isActing_)
        co_return;
    isActing_ = true;
    const std::exception_ptr error = co_await ErrorOf(action());
    isActing_ = false;
    if (error)
        Log::LogErrorException(error, u"The error view's action failed."_s);
}

} // namespace Korvid
