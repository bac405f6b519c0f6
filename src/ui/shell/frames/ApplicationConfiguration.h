#pragma once

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/tasks/ThreadAffinity.h"

#include <optional>

namespace Korvid {

/// How quick actions are offered and whether duplicate element ids are reported, as scripts set them; the launch
/// switch "verifyDuplicatedIds" wins over the scripts, once a script sets the check. Nothing is stored. Belongs to the
/// UI thread.
class ApplicationConfiguration final : public IApplicationConfiguration, public IApplicationEventReceiver {
public:
    static constexpr auto VerifyDuplicatedIdsSwitch = "verifyDuplicatedIds";

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;

    /// Throws ArgumentOutOfRangeException for a behaviour that is none of the enumeration's.
    bool IsQuickActionBarEnabled() const override;
    bool IsFloatingActionButtonEnabled() const override;
    void SetActionBarBehavior(QuickActionBarBehavior behavior) override {
        thread_.Check();
        behavior_ = behavior;
    }
    bool IsVerifyDuplicatedIdsSettingEnabled() const override {
        thread_.Check();
        return verifyDuplicatedIds_;
    }
    void SetVerifyDuplicatedIdsSetting(bool value) override;
    void Reset() override;

private:
    QuickActionBarBehavior behavior_ = QuickActionBarBehavior::Default;
    std::optional<bool> verifyDuplicatedIdsFromCmd_;
    bool verifyDuplicatedIds_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
