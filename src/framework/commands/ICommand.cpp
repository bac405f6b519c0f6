#include "framework/commands/ICommand.h"

namespace Quillmark {

void ICommand::ExecuteImpl(const QVariant& parameter) {
    Detach(ExecuteAsync(parameter));
}

bool ICommand::CanExecuteForViewImpl(const QVariant& parameter) const {
    bool canExecute = false;
    RunForView("CanExecute", [&] { canExecute = CanExecute(parameter); });
    return canExecute;
}

} // namespace Quillmark
