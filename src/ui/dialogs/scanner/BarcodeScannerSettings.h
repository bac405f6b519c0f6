#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The scanner's choices that outlive a dialog and a restart. With nothing stored, both are on. A plain value.
struct BarcodeScannerSettings {
    /// Named with the view-model that encloses it, unlike the other nested settings classes: the devices in use keep
    /// their scanner's choices under this name.
    static constexpr auto SettingsName = "Korvid.Components.Scanner.BarcodeScannerViewModel.Settings";

    static BarcodeScannerSettings FromValue(const Value& stored) {
        return {stored["HoldToScanModeActive"].BoolOr(true), stored["SoundOn"].BoolOr(true)};
    }

    Value ToValue() const { return ValueMap{{"HoldToScanModeActive", HoldToScanModeActive}, {"SoundOn", SoundOn}}; }

    bool HoldToScanModeActive = true;
    bool SoundOn = true;
};

} // namespace Korvid
