#include "framework/commands/ICommand.h"

namespace Quillmark {

void ICommand::Execute(const QVariant& parameter) {
    Detach(ExecuteAsync(parameter));
}

bool ICommand::CanExecuteForView(const QVariant& parameter) const {
    bool canExecute = false;
    RunForView("CanExecute", [&] { canExecute = CanExecute(parameter); });
    return canExecute;
}

} // namespace Quillmark
