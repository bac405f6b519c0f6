#pragma once

#include "screens/PopupPageEntry.h"

#include <memory>

namespace Korvid {

class ITelemetryManager;

/// The main menu's entry "settings" and the maker of the settings page, built anew at each opening so that it shows
/// the consents of that moment. The navigation learns of it at start-up. UI thread.
class SettingsPageProvider final : public PopupPageEntry {
public:
    static constexpr auto Id_ = "settings";
    /// After the feedback entry and before the information page.
    static constexpr int Position = -2;

    explicit SettingsPageProvider(std::shared_ptr<ITelemetryManager> telemetry)
        : PopupPageEntry(QString::fromLatin1(Id_), Position, NavigationPageType::SettingsPage),
          telemetry_(std::move(telemetry)) {}

    QString Caption() const override;
    QString Icon() const override;
    /// The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

private:
    const std::shared_ptr<ITelemetryManager> telemetry_;
};

} // namespace Korvid
