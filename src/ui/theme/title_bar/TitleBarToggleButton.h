#pragma once

#include "ui/theme/title_bar/TitleBarButtonBase.h"

namespace Korvid {

/// A title bar button that shows one of two icons, as an observable state says. Belongs to the UI thread.
class TitleBarToggleButton : public TitleBarButtonBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Icon, icon_)
    DERIVED_PROPERTY(QString, InactiveIcon, inactiveIcon_)
    DERIVED_PROPERTY(bool, IsToggled, toggleState_())
    DERIVED_PROPERTY(bool, IconVisible, IsToggled())
    DERIVED_PROPERTY(bool, InactiveIconVisible, !IsToggled())

public:
    TitleBarToggleButton(QString icon, QString inactiveIcon, std::shared_ptr<ICommand> command,
                         std::function<bool()> toggleState, BadgeFunction badge = {})
        : TitleBarButtonBase(std::move(command), std::move(badge)),
          icon_(std::move(icon)),
          inactiveIcon_(std::move(inactiveIcon)),
          toggleState_(std::move(toggleState)) {}

private:
    QString icon_;
    QString inactiveIcon_;
    std::function<bool()> toggleState_;
};

} // namespace Korvid
