#pragma once

#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/views/IMainViewContentProvider.h"

#include <memory>

namespace Korvid {

class ITelemetryManager;

/// The main menu's entry "settings" and the maker of the settings page, built anew at each opening so that it shows
/// the consents of that moment. The navigation learns of it at start-up. UI thread.
class SettingsPageProvider final : public IMainMenuProvider,
                                   public IMainMenuItem,
                                   public IMainViewContentProvider,
                                   public std::enable_shared_from_this<SettingsPageProvider> {
public:
    static constexpr auto Id_ = "settings";
    /// After the feedback entry and before the information page.
    static constexpr int Position = -2;

    explicit SettingsPageProvider(std::shared_ptr<ITelemetryManager> telemetry) : telemetry_(std::move(telemetry)) {}

    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;
    QString Id() const override { return QString::fromLatin1(Id_); }
    QString Caption() const override;
    QString Icon() const override;
    int MenuPosition() const override { return Position; }
    /// So the menu neither highlights it nor opens it again after a restart.
    bool IsPopup() const override { return true; }
    bool IsSidebarCapable() const override { return false; }
    Task<> ShowDialogAsync() override;

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::SettingsPage}; }
    /// The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

private:
    const std::shared_ptr<ITelemetryManager> telemetry_;
};

} // namespace Korvid
