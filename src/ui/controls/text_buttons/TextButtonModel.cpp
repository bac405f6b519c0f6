/*
 * Wraps a button's action in a command that raises ActionPerformed once the action has succeeded.
 */
#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

TextButtonModel::TextButtonModel(QString text, Action action) {
    SetText(std::move(text));
    // Captures a bare pointer: a shared one, stored in the model's own Command, would make the
    // model keep itself alive.
    SetCommand([this, action = std::move(action)] { return PerformAsync(action); });
}

Task<> TextButtonModel::PerformAsync(Action action) {
    // Keeps the model alive while the action is suspended, as the event is raised on it
    // afterwards. If the action throws, the raise is skipped.
    const auto self = Shared(this);
    co_await action();
    ActionPerformed.Raise();
}

std::shared_ptr<TextButtonModel> TextButtonModel::Answering(QString text, std::function<Task<bool>()> action) {
    auto model = Make<TextButtonModel>(std::move(text), Action());
    model->SetCommand(
        [model = model.get(), action = std::move(action)] { return model->PerformAnsweringAsync(action); });
    return model;
}

Task<> TextButtonModel::PerformAnsweringAsync(std::function<Task<bool>()> action) {
    const auto self = Shared(this);
    if (co_await action())
        ActionPerformed.Raise();
}

} // namespace Korvid
