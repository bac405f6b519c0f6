#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// What is known of the last synchronization, across restarts and sign-outs. A plain value.
struct LastSyncInfo {
    static constexpr auto SettingsName = "Korvid.Components.Synchronization.LastSyncInfo";

    static LastSyncInfo FromValue(const Value& stored) {
        return {DateTime::Parse(stored["LastSuccessfulSync"].StringOr()), stored["LastSyncFailed"].BoolOr(false)};
    }

    Value ToValue() const {
        return ValueMap{{"LastSuccessfulSync", LastSuccessfulSync.ToIsoString()}, {"LastSyncFailed", LastSyncFailed}};
    }

    friend bool operator==(const LastSyncInfo&, const LastSyncInfo&) = default;

    DateTime LastSuccessfulSync;
    /// Whether a run has failed since.
    bool LastSyncFailed = false;
};

} // namespace Korvid
