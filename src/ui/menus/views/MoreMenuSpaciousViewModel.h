#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/menus/views/PopupMenuViewModelBase.h"
#include "ui/theme/device/Thickness.h"
#include "ui/theme/headers/LogoConfigContainer.h"
#include "ui/theme/overlays/PopupAnimation.h"

namespace Korvid {

/// The more menu of large screens: a panel beside the main menu, over the whole height below the title bar, which
/// may end in the package's logo. Belongs to the UI thread.
class MoreMenuSpaciousViewModel : public PopupMenuViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In from the left and back out to it, over a page that dims meanwhile.
    VIEW_PROPERTY(Korvid::PopupAnimation, MoveAnimation, MoveAnimation, CONSTANT)
    VIEW_PROPERTY(Korvid::Thickness, PopupMenuMargin, PopupMenuMargin, CONSTANT)
    /// None on any side, and no view reads it: the band reaches the panel's edges.
    VIEW_PROPERTY(Korvid::Thickness, LogoAreaHeightMargin, LogoAreaHeightMargin, CONSTANT)
    VIEW_PROPERTY(Korvid::Thickness, LogoAreaHeightPadding, LogoAreaHeightPadding, CONSTANT)
    DERIVED_OBJECT(LogoConfigContainer, LogoConfig, logoConfig_)
    STORED_PROPERTY(bool, IsMoreMenuLogoConfigDefined)

public:
    MoreMenuSpaciousViewModel(QString automationId, MenuItemViewModels items);

    PopupAnimation MoveAnimation() const { return PopupAnimation::MoveFromLeft; }
    Thickness PopupMenuMargin() const { return margin_; }
    Thickness LogoAreaHeightMargin() const { return {}; }
    Thickness LogoAreaHeightPadding() const { return logoPadding_; }

private:
    const Thickness margin_;
    const Thickness logoPadding_;
    const std::shared_ptr<LogoConfigContainer> logoConfig_ = Make<LogoConfigContainer>();
    Subscription themeChanges_;
};

} // namespace Korvid
