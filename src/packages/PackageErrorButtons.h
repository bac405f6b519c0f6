#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "packages/IPackageViews.h"

namespace Korvid {

/// The buttons of the package error view. Continue Working and Retry run one at a time: a press while either is at
/// work is dropped, and its failure is logged. A button that a view still holds once its owner has gone does nothing.
/// UI thread.
class PackageErrorButtons : public LifetimeBound {
public:
    struct Handlers {
        std::function<Task<>(bool rollBackDatabase)> Continue;
        std::function<Task<>()> Retry;
        std::function<void()> Relogin;
    };

    explicit PackageErrorButtons(Handlers handlers) : handlers_(std::move(handlers)) {}

    /// The actions of one error view; its Continue Working first rolls back the database when told to.
    PackageErrorActions For(bool rollBackOnContinue);

private:
    Task<> PressAsync(std::function<Task<>()> action);

    const Handlers handlers_;
    bool isActing_ = false;
};

} // namespace Korvid
