#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The stored state of the installed customization package, whose version goes with every upload. A plain value.
struct CurrentCustomizing {
    static constexpr auto SettingsName = "Korvid.Components.CustomizationPackage.CurrentCustomizing";

    static CurrentCustomizing FromValue(const Value& stored) {
        return {.CustomizingVersion = stored["CustomizingVersion"].StringOr(),
                .Version = stored["Version"].StringOr(),
                .NewVersionAvailable = stored["NewVersionAvailable"].BoolOr(false),
                .IsUpdateRunning = stored["IsUpdateRunning"].BoolOr(false)};
    }

    Value ToValue() const {
        const auto textOrNull = [](const QString& text) { return text.isNull() ? Value::Null() : Value(text); };
        return ValueMap{{"CustomizingVersion", textOrNull(CustomizingVersion)},
                        {"Version", textOrNull(Version)},
                        {"NewVersionAvailable", NewVersionAvailable},
                        {"IsUpdateRunning", IsUpdateRunning}};
    }

    /// The "version" of the package's metadata.json.
    QString CustomizingVersion;
    /// The package's entity tag, with its quotes.
    QString Version;
    /// A newer package must be downloaded at the next check.
    bool NewVersionAvailable = false;
    /// An installation has begun and not been handed over yet.
    bool IsUpdateRunning = false;
};

} // namespace Korvid
