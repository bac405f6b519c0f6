#include "ui/controls/text_buttons/TextButtonViewModel.h"

#include "framework/commands/Commands.h"

namespace Korvid {

TextButtonViewModel::TextButtonViewModel(QString text, std::shared_ptr<ICommand> command)
    : TextButtonViewModel(Make<TextButtonModel>(std::move(text), []() -> Task<> { co_return; })) {
    givenCommand_ = std::move(command);
}

std::shared_ptr<ICommand> TextButtonViewModel::CommandOf(std::shared_ptr<TextButtonModel> model) {
    if (!model || !model->Command())
        return nullptr;
    // The action refers to its model.
    return MakeCommand([model, action = model->Command()] { return action(); });
}

} // namespace Korvid
