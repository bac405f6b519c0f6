#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/controls/image_button/ControlCommand.h"

namespace Korvid {

/// Leaves the page of a `BackButton`, if its close guard agrees. Belongs to the UI thread.
class BackCommand : public ControlCommand {
    Q_OBJECT
    QML_ELEMENT
    /// Pops the topmost modal page instead of going back in the navigation.
    Q_PROPERTY(bool isNativeNavigation MEMBER isNativeNavigation_ NOTIFY isNativeNavigationChanged)

public:
    using ControlCommand::ControlCommand;

    /// For a value of BackButtonType; empty for None.
    VIEW_INVOKABLE(QString, iconOf, (int buttonType) const, IconOfImpl(buttonType))
    QString IconOfImpl(int buttonType) const;

Q_SIGNALS:
    void isNativeNavigationChanged();

protected:
    Task<> RunAsync(QQuickItem& button) override;

private:
    bool isNativeNavigation_ = false;
};

} // namespace Korvid
