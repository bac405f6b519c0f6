#pragma once

#include "ui/theme/title_bar/TitleBarButtonBase.h"

namespace Korvid {

/// A title bar button with one icon. Belongs to the UI thread.
class TitleBarButton : public TitleBarButtonBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Icon, icon_)

public:
    TitleBarButton(QString icon, std::shared_ptr<ICommand> command, BadgeFunction badge = {})
        : TitleBarButtonBase(std::move(command), std::move(badge)), icon_(std::move(icon)) {}

private:
    QString icon_;
};

} // namespace Korvid
