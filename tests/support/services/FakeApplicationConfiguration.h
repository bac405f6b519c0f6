#pragma once

#include "foundation/device/IApplicationConfiguration.h"

#include <optional>

namespace Korvid {

/// The run-time switches as plain fields, which a test sets and reads back. UI thread.
class FakeApplicationConfiguration final : public IApplicationConfiguration {
public:
    bool IsQuickActionBarEnabled() const override { return QuickActionBar; }
    bool IsFloatingActionButtonEnabled() const override { return FloatingActionButton; }
    void SetActionBarBehavior(QuickActionBarBehavior behavior) override { Behavior = behavior; }
    bool IsVerifyDuplicatedIdsSettingEnabled() const override { return VerifiesDuplicatedIds; }
    void SetVerifyDuplicatedIdsSetting(bool value) override { VerifiesDuplicatedIds = value; }
    void Reset() override {
        Behavior = QuickActionBarBehavior::Default;
        VerifiesDuplicatedIds = false;
    }

    bool QuickActionBar = false;
    bool FloatingActionButton = false;
    bool VerifiesDuplicatedIds = false;
    /// The last behaviour that was set, if any.
    std::optional<QuickActionBarBehavior> Behavior;
};

} // namespace Korvid
