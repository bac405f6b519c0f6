#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// Whether the quick action bar was last left wide, across restarts. A plain value.
struct QuickActionBarSettings {
    static constexpr auto SettingsName =
        "Korvid.Controls.PageSegments.TabActions.QuickActionBar.QuickActionBarSettings";

    static QuickActionBarSettings FromValue(const Value& stored) { return {stored["IsMaximized"].BoolOr(false)}; }
    Value ToValue() const { return ValueMap{{"IsMaximized", IsMaximized}}; }

    bool IsMaximized = false;
};

} // namespace Korvid
