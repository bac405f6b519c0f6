#pragma once

#include "framework/commands/ICommand.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A button in a dialog's title bar, with an optional number as its badge. Belongs to the UI thread.
class TitleBarButtonBase : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ICommand, Command)
    DERIVED_PROPERTY(bool, CanExecute, Command()->CanExecute())
    DERIVED_VALUE(std::optional<int>, Badge, badge_ ? badge_() : std::nullopt)
    DERIVED_PROPERTY(int, BadgeContent, Badge().value_or(0))
    DERIVED_PROPERTY(bool, BadgeVisible, Badge().has_value())

public:
    /// It is evaluated again whenever an observable value that it read changes.
    using BadgeFunction = std::function<std::optional<int>()>;

    /// For a command whose condition reads something that is not observable.
    void UpdateCanExecute() { CanExecute_.ReportChange(); }

protected:
    TitleBarButtonBase(std::shared_ptr<ICommand> command, BadgeFunction badge);

private:
    BadgeFunction badge_;
};

} // namespace Korvid
