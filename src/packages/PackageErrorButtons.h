#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "packages/IPackageViews.h"

namespace Korvid {

/// What Continue Working does on an error view, by what the failure left.
enum class ContinueWith {
    /// Starts the installed package.
    Start,
    /// Rolls the database back to before a migration that failed, and starts the package that goes with it.
    RollBack,
    /// Brings the database in line with the installed package by an initial synchronization, then starts it.
    Synchronize,
};

/// The buttons of the package error view. Continue Working and Retry run one at a time: a press while either is at
/// work is dropped, and its failure is logged. A button that a view still holds once its owner has gone does nothing.
/// UI thread.
class PackageErrorButtons : public LifetimeBound {
public:
    struct Handlers {
        std::function<Task<>(ContinueWith how)> Continue;
        std::function<Task<>()> Retry;
        std::function<void()> Relogin;
    };

    explicit PackageErrorButtons(Handlers handlers) : handlers_(std::move(handlers)) {}

    /// The actions of one error view.
    PackageErrorActions For(ContinueWith how);

private:
    Task<> PressAsync(std::function<Task<>()> action);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const Handlers handlers_;
    bool isActing_ = false;
};

} // namespace Korvid
