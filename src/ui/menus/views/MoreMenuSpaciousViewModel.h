#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/menus/views/PopupMenuViewModelBase.h"
#include "ui/theme/device/Thickness.h"
#include "ui/theme/headers/LogoConfigContainer.h"

namespace Korvid {

/// The more menu of large screens: a panel beside the main menu, over the whole height below the title bar, which
/// may end in the package's logo. Belongs to the UI thread.
class MoreMenuSpaciousViewModel : public PopupMenuViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(Korvid::Thickness, PopupMenuMargin, PopupMenuMargin, CONSTANT)
    VIEW_PROPERTY(Korvid::Thickness, LogoAreaHeightPadding, LogoAreaHeightPadding, CONSTANT)
    DERIVED_OBJECT(LogoConfigContainer, LogoConfig, logoConfig_)
    STORED_PROPERTY(bool, IsMoreMenuLogoConfigDefined)

public:
    MoreMenuSpaciousViewModel(QString automationId, MenuItemViewModels items);

    Thickness PopupMenuMargin() const { return margin_; }
    Thickness LogoAreaHeightPadding() const { return logoPadding_; }

private:
    const Thickness margin_;
    const Thickness logoPadding_;
    const std::shared_ptr<LogoConfigContainer> logoConfig_ = Make<LogoConfigContainer>();
    Subscription themeChanges_;
};

} // namespace Korvid
