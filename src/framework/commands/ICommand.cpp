#include "framework/commands/ICommand.h"

#include <QPointer>

namespace Quillmark {

namespace {

/// The command that a view asked for last. Views live on the UI thread.
QPointer<const ICommand>& LastAsked() {
    static QPointer<const ICommand> command;
    return command;
}

} // namespace

void ICommand::ExecuteImpl(const QVariant& parameter) {
    const bool followsAnother = LastAsked() != this;
    LastAsked() = this;
    Detach(ExecuteForViewAsync(parameter, followsAnother));
}

Task<> ICommand::ExecuteForViewAsync(QVariant parameter, bool) {
    return ExecuteAsync(std::move(parameter));
}

bool ICommand::CanExecuteForViewImpl(const QVariant& parameter) const {
    bool canExecute = false;
    RunForView("CanExecute", [&] { canExecute = CanExecute(parameter); });
    return canExecute;
}

} // namespace Quillmark
