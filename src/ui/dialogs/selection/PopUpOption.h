#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/buttons/ButtonStyles.h"

namespace Korvid {

/// One button of a selection dialog. It does not change once made. Belongs to the UI thread.
class PopUpOption : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(Quillmark::ICommand*, Command, ShownCommand, CONSTANT)
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(QString, CommandName, CommandName, CONSTANT)
    VIEW_PROPERTY(Korvid::ButtonStyle, Color, Color, CONSTANT)

public:
    PopUpOption(std::shared_ptr<ICommand> command, QString commandName, ButtonStyle color, QString id);

    const std::shared_ptr<ICommand>& Command() const { return command_; }
    const QString& Id() const { return id_; }
    /// The button's text.
    const QString& CommandName() const { return commandName_; }
    /// One of the three text styles.
    ButtonStyle Color() const { return color_; }

    /// The style of a button in `color`: only danger and positive differ from primary.
    static ButtonStyle GetStyleForButtonByColorStyle(std::optional<ColorStyle> color);

private:
    ICommand* ShownCommand() const { return command_.get(); }

    std::shared_ptr<ICommand> command_;
    QString commandName_;
    ButtonStyle color_;
    QString id_;
};

} // namespace Korvid
