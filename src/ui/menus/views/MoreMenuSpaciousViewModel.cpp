/*
 * Places the large-screen more menu and keeps its logo area in step with the theme. Margin and
 * padding are read once, at construction, while the logo configuration is followed through the
 * subscription in themeChanges_.
 */
#include "ui/menus/views/MoreMenuSpaciousViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/Observe.h"
#include "ui/menus/views/MoreMenuLogo.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {

MoreMenuSpaciousViewModel::MoreMenuSpaciousViewModel(QString automationId, MenuItemViewModels items)
    : PopupMenuViewModelBase(std::move(automationId), std::move(items)),
      margin_(IDeviceConfiguration::DesktopMenuWidth, Service::DeviceConfiguration->TitleBarHeight(), 0, 0),
      logoPadding_(0, 0, 0, Service::DeviceConfiguration->SafeInsets().bottom()) {
    // Copied into the first lambda, which is kept beyond this constructor.
    const auto key = MoreMenuLogo::KeyOf(MoreMenuLogo::Form::Spacious);
    themeChanges_ = Follow([key] { return Service::ApplicationStyleManager->GetLogoConfig(key); },
                           [this](const std::optional<Korvid::LogoConfig>& config) {
                               // Without a configuration only this flag changes: the container
                               // keeps the values it had.
                               SetIsMoreMenuLogoConfigDefined(config.has_value());
                               if (config)
                                   MoreMenuLogo::Apply(*logoConfig_, *config, MoreMenuLogo::Form::Spacious);
                           });
}

} // namespace Korvid
