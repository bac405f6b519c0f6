#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/text_buttons/TextButtonViewModel.h"
#include "ui/grid/ResponsiveGridMetrics.h"
#include "ui/menus/views/PopupMenuViewModelBase.h"
#include "ui/theme/device/Thickness.h"
#include "ui/theme/headers/LogoConfigContainer.h"

namespace Korvid {

/// The bottom sheet of small screens: an optional logo area (the more menu's), an optional element card, the rows,
/// and a "Close" button beside an optional action button. Belongs to the UI thread.
class PopupMenuMobileViewModel : public PopupMenuViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, ElementViewModel)
    VIEW_PROPERTY(Korvid::Thickness, PopupMenuMargin, PopupMenuMargin, CONSTANT)
    VIEW_PROPERTY(QString, ActionButtonText, ActionButtonText, CONSTANT)
    /// The height of the two buttons, lower in landscape.
    DERIVED_PROPERTY(int, ButtonHeight,
                     Service::DeviceConfiguration->IsOrientationLandscape()
                         ? ResponsiveGridMetrics::CloseButtonHeightLandscape
                         : ResponsiveGridMetrics::CloseButtonHeightPortrait)
    /// Over all three columns while there is no action button.
    DERIVED_PROPERTY(int, CloseButtonColumnSpan, ActionButtonCommand() ? 1 : 3)
    /// Null hides its button.
    DERIVED_OBJECT(ICommand, ActionButtonCommand, actionButtonCommand_)
    DERIVED_OBJECT(ICommand, CloseCommand, closeCommand_)
    VIEW_PROPERTY(Korvid::ApplicationStyle, MenuBackgroundColor, MenuBackgroundColor, CONSTANT)
    VIEW_PROPERTY(bool, IsMoreMenu, IsMoreMenu, CONSTANT)
    /// The action button's colours.
    DERIVED_OBJECT(TextButtonViewModel, PrimaryButton, primaryButton_)
    DERIVED_OBJECT(LogoConfigContainer, LogoConfig, logoConfig_)
    /// Only the more menu shows a logo area.
    STORED_PROPERTY(bool, IsMoreMenuLogoConfigDefined)

public:
    PopupMenuMobileViewModel(QString automationId, bool isMoreMenu, MenuItemViewModels items,
                             std::shared_ptr<ICommand> closeCommand, std::shared_ptr<ObservableObject> elementViewModel,
                             QString actionButtonText, std::shared_ptr<ICommand> actionButtonCommand);

    Thickness PopupMenuMargin() const { return margin_; }
    QString ActionButtonText() const { return actionButtonText_; }
    ApplicationStyle MenuBackgroundColor() const {
        return isMoreMenu_ ? ApplicationStyle::General_IntensityBlack : ApplicationStyle::General_IntensityWhiteX1;
    }
    bool IsMoreMenu() const { return isMoreMenu_; }

private:
    const bool isMoreMenu_;
    const Thickness margin_;
    const QString actionButtonText_;
    const std::shared_ptr<ICommand> closeCommand_;
    const std::shared_ptr<ICommand> actionButtonCommand_;
    const std::shared_ptr<TextButtonViewModel> primaryButton_;
    const std::shared_ptr<LogoConfigContainer> logoConfig_ = Make<LogoConfigContainer>();
    Subscription themeChanges_;
};

} // namespace Korvid
