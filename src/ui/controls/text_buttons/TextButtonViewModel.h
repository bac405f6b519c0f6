#pragma once

#include "framework/commands/ICommand.h"
#include "ui/controls/text_buttons/TextButtonMode.h"
#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

/// A `TextButtonModel` with the look that a text button binds to. Belongs to the UI thread.
class TextButtonViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<TextButtonModel>, Model)

    DERIVED_PROPERTY(bool, IsVisible, Model() != nullptr)
    DERIVED_PROPERTY(QString, Text, Model() ? Model()->Text() : QString())
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Model() ? Model()->ColorStyle() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ColorStyle, NormalBackgroundColor,
                     Model() ? Model()->NormalBackgroundColor() : Korvid::ColorStyle::Primary)
    DERIVED_PROPERTY(Korvid::ColorStyle, PressedBackgroundColor,
                     Model() ? Model()->PressedBackgroundColor() : Korvid::ColorStyle::Primary)
    DERIVED_OBJECT(ICommand, Command, givenCommand_ ? givenCommand_ : CommandOf(Model()))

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
    /// With a model of its own, and `command` itself as `Command`.
    TextButtonViewModel(QString text, std::shared_ptr<ICommand> command);

private:
    static std::shared_ptr<ICommand> CommandOf(std::shared_ptr<TextButtonModel> model);

    std::shared_ptr<ICommand> givenCommand_;
};

} // namespace Korvid
