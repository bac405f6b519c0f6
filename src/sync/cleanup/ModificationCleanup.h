#pragma once

#include "framework/components/ComponentConstructor.h"
#include "framework/observables/Observable.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "sync/facades/IModificationCleanup.h"

namespace Korvid {

class ICleanupAlerts;
class IDatabaseManagerDevelopment;

/// The main-menu entry that deletes every change that the hub server has not confirmed. UI thread.
class ModificationCleanup final : public IModificationCleanup, public LifetimeBound {
public:
    static constexpr auto Id = "clear_modifications";
    static constexpr auto Caption = "Clear Mod.";
    static constexpr auto Icon = "Korvid.svg.icons.Trashcan.svg";
    static constexpr int MenuPosition = -2;
    /// Selecting it runs `ShowDialogAsync` instead of navigating.
    static constexpr bool IsPopup = true;
    static constexpr bool IsSidebarCapable = false;

    ModificationCleanup(std::shared_ptr<IDatabaseManagerDevelopment> database, Deferred<ICleanupAlerts> alerts);

    void ShowMainMenuItem() override { isInMainMenu_.Set(true); }
    /// Observable.
    bool IsInMainMenu() const { return isInMainMenu_.Get(); }

    /// Deletes the changes and tells the user how that went.
    Task<> ShowDialogAsync();

private:
    const std::shared_ptr<IDatabaseManagerDevelopment> database_;
    const Deferred<ICleanupAlerts> alerts_;
    Observable<bool> isInMainMenu_;
    ThreadAffinity thread_;
};

} // namespace Korvid
