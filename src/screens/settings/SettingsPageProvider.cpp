#include "screens/settings/SettingsPageProvider.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/INavigationManager.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/settings/SettingsPageViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

QList<std::shared_ptr<IMainMenuItem>> SettingsPageProvider::MenuItems() const {
    return {std::const_pointer_cast<SettingsPageProvider>(shared_from_this())};
}

QString SettingsPageProvider::Caption() const {
    return Texts::General(u"Settings"_s);
}

QString SettingsPageProvider::Icon() const {
    return Icon::Gear;
}

Task<> SettingsPageProvider::ShowDialogAsync() {
    return Service::Navigation->NavigateToAsync(NavigationUriBuilder(NavigationPageType::SettingsPage).Create());
}

Task<std::shared_ptr<INavigationView>> SettingsPageProvider::GetViewAsync(NavigationUri) {
    const auto page = Make<SettingsPageViewModel>(telemetry_);
    page->Caption = Caption();
    co_return std::make_shared<ViewModelNavigationView>(QString(), page, true);
}

} // namespace Korvid
