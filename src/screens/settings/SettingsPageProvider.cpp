/*
 * Gives the menu its caption and icon for the settings, and builds the page behind them.
 */
#include "screens/settings/SettingsPageProvider.h"

#include "foundation/texts/Texts.h"
#include "navigation/uris/NavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/settings/SettingsPageViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

QString SettingsPageProvider::Caption() const {
    return Texts::General(u"Settings"_s);
}

QString SettingsPageProvider::Icon() const {
    return Icon::Gear;
}

// Must run on the thread that thread_ checks. Each call makes a new page, whose constructor reads
// the consents afresh from the shared telemetry manager.
Task<std::shared_ptr<INavigationView>> SettingsPageProvider::GetViewAsync(NavigationUri) {
    thread_.Check();
    const auto page = Make<SettingsPageViewModel>(telemetry_);
    page->Caption = Caption();
    co_return std::make_shared<ViewModelNavigationView>(QString(), page, true);
}

} // namespace Korvid
