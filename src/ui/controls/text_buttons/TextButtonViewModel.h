#pragma once

#include "framework/commands/ICommand.h"
#include "ui/controls/text_buttons/TextButtonMode.h"
#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

/// A `TextButtonModel` with the look that a text button binds to. Once it has shown a model, it keeps showing the
/// values that model had, and its command, when the model is taken away, but it is no longer visible. Belongs to the UI
/// thread.
class TextButtonViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<TextButtonModel>, Attached)
    /// The model attached, or a still copy of the last one after a null.
    STORED_VALUE(std::shared_ptr<TextButtonModel>, Shown)
    /// Wins over the command of the model shown.
    STORED_VALUE(std::shared_ptr<ICommand>, GivenCommand)

    DERIVED_PROPERTY(bool, IsVisible, Attached() != nullptr)
    DERIVED_PROPERTY(QString, Text, Shown() ? Shown()->Text() : QString())
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Shown() ? Shown()->ColorStyle() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ColorStyle, NormalBackgroundColor,
                     Shown() ? Shown()->NormalBackgroundColor() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ColorStyle, PressedBackgroundColor,
                     Shown() ? Shown()->PressedBackgroundColor() : Korvid::ColorStyle::Primary)
    DERIVED_OBJECT(ICommand, Command, GivenCommand() ? GivenCommand() : CommandOf(Shown()))

    // The owner sets these.
    STORED_PROPERTY(bool, IsEnabled)
    STORED_PROPERTY(Korvid::TextButtonMode, Mode)
    STORED_PROPERTY(Korvid::ApplicationStyle, PrimaryColorNormal)
    STORED_PROPERTY(Korvid::ApplicationStyle, PrimaryColorMouseover)
    STORED_PROPERTY(Korvid::ApplicationStyle, PrimaryColorPress)
    STORED_PROPERTY(Korvid::ApplicationStyle, PrimaryColorDisabled)
    STORED_PROPERTY(Korvid::ApplicationStyle, SecondaryColor)
    /// The name of a style, from which the view chooses its ButtonStyle.
    STORED_PROPERTY(QString, StringStyle)

public:
    explicit TextButtonViewModel(std::shared_ptr<TextButtonModel> model) { SetModel(std::move(model)); }
    /// With a model of its own, and `command` itself as `Command` until another model comes.
    TextButtonViewModel(QString text, std::shared_ptr<ICommand> command);

    std::shared_ptr<TextButtonModel> Model() const { return Attached(); }
    /// A model brings its own command.
    void SetModel(std::shared_ptr<TextButtonModel> model);

private:
    static std::shared_ptr<ICommand> CommandOf(std::shared_ptr<TextButtonModel> model);
};

} // namespace Korvid
