/*
 * Builds the bottom sheet of small screens from what its opener passes in, and follows the theme's
 * compact logo configuration. Margin, texts, commands and button colours are fixed at
 * construction; the logo area can change while the sheet is open.
 */
#include "ui/menus/views/PopupMenuMobileViewModel.h"

#include "framework/observables/Observe.h"
#include "ui/menus/views/MoreMenuLogo.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid {
namespace {

std::shared_ptr<TextButtonViewModel> PrimaryButtonColors() {
    // Carries colours only: the action button's text and command are properties of the sheet
    // itself, so both stay empty here.
    auto button = Make<TextButtonViewModel>(QString(), nullptr);
    button->SetPrimaryColorNormal(ApplicationStyle::ContextMenu_ButtonPrimaryNormal);
    button->SetPrimaryColorMouseover(ApplicationStyle::ContextMenu_ButtonPrimaryMouseover);
    button->SetPrimaryColorPress(ApplicationStyle::ContextMenu_ButtonPrimaryPress);
    button->SetPrimaryColorDisabled(ApplicationStyle::ContextMenu_ButtonPrimaryDisabled);
    button->SetSecondaryColor(ApplicationStyle::ContextMenu_ButtonSecondary);
    button->SetMode(TextButtonMode::ByExplicit);
    return button;
}

Thickness VerticalSafeInsets() {
    // Left and right insets are dropped: insets of 10 left, 40 top, 10 right and 30 bottom give
    // {0, 40, 0, 30}.
    const QMarginsF insets = Service::DeviceConfiguration->SafeInsets();
    return {0, insets.top(), 0, insets.bottom()};
}

} // namespace

PopupMenuMobileViewModel::PopupMenuMobileViewModel(QString automationId, bool isMoreMenu, MenuItemViewModels items,
                                                   std::shared_ptr<ICommand> closeCommand,
                                                   std::shared_ptr<ObservableObject> elementViewModel,
                                                   QString actionButtonText,
                                                   std::shared_ptr<ICommand> actionButtonCommand)
    : PopupMenuViewModelBase(std::move(automationId), std::move(items)),
      isMoreMenu_(isMoreMenu),
      margin_(VerticalSafeInsets()),
      actionButtonText_(std::move(actionButtonText)),
      closeCommand_(std::move(closeCommand)),
      actionButtonCommand_(std::move(actionButtonCommand)),
      primaryButton_(PrimaryButtonColors()) {
    SetElementViewModel(std::move(elementViewModel));
    const auto key = MoreMenuLogo::KeyOf(MoreMenuLogo::Form::Compact);
    // The callback uses logoConfig_ and isMoreMenu_. Both are declared before themeChanges_, so
    // they exist before it is assigned and are destroyed after it.
    themeChanges_ = Follow([key] { return Service::ApplicationStyleManager->GetLogoConfig(key); },
                           [this](const std::optional<Korvid::LogoConfig>& config) {
                               // A theme may define the logo while another menu uses this sheet,
                               // hence the second condition. The container is filled even then,
                               // but the flag stays false.
                               SetIsMoreMenuLogoConfigDefined(config && isMoreMenu_);
                               if (config)
                                   MoreMenuLogo::Apply(*logoConfig_, *config, MoreMenuLogo::Form::Compact);
                           });
}

} // namespace Korvid
