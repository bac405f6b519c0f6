#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The scanner's choices that outlive a dialog and a restart. With nothing stored, both are on. A plain value.
struct BarcodeScannerSettings {
    /// The settings class of the scanner's view-model, named as every nested settings class is: its namespace and its
    /// own name, without the class that encloses it.
    static constexpr auto SettingsName = "Korvid.Components.Scanner.Settings";

    static BarcodeScannerSettings FromValue(const Value& stored) {
        return {stored["HoldToScanModeActive"].BoolOr(true), stored["SoundOn"].BoolOr(true)};
    }

    Value ToValue() const { return ValueMap{{"HoldToScanModeActive", HoldToScanModeActive}, {"SoundOn", SoundOn}}; }

    bool HoldToScanModeActive = true;
    bool SoundOn = true;
};

} // namespace Korvid
