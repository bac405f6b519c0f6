#include "ui/controls/text_buttons/TextButtonViewModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"

namespace Korvid {

TextButtonViewModel::TextButtonViewModel(QString text, std::shared_ptr<ICommand> command)
    : TextButtonViewModel(Make<TextButtonModel>(std::move(text), []() -> Task<> { co_return; })) {
    SetGivenCommand(std::move(command));
}

void TextButtonViewModel::SetModel(std::shared_ptr<TextButtonModel> model) {
    const ChangeBatch batch;
    const Untracked untracked;
    if (!model && Shown()) {
        // The button goes on showing the values of the model that went, and running its command, but no longer
        // follows that model's changes.
        const auto frozen = Make<TextButtonModel>(Shown()->Text(), nullptr);
        frozen->SetCommand(nullptr);
        frozen->SetColorStyle(Shown()->ColorStyle());
        frozen->SetNormalBackgroundColor(Shown()->NormalBackgroundColor());
        frozen->SetPressedBackgroundColor(Shown()->PressedBackgroundColor());
        SetGivenCommand(Command());
        SetShown(frozen);
    } else if (model) {
        SetGivenCommand(nullptr);
        SetShown(model);
    }
    SetAttached(std::move(model));
}

std::shared_ptr<ICommand> TextButtonViewModel::CommandOf(std::shared_ptr<TextButtonModel> model) {
    if (!model || !model->Command())
        return nullptr;
    // The action refers to its model.
    return MakeCommand([model, action = model->Command()] { return action(); });
}

} // namespace Korvid
