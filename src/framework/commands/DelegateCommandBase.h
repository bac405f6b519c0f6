#pragma once

#include "framework/commands/CommandParameter.h"
#include "framework/commands/ICommand.h"
#include "framework/observables/ReadTracker.h"

#include <QPointer>

namespace Quillmark {

using CommandExceptionHandler = std::function<void(const std::exception_ptr&)>;

struct CommandOptions {
    QString Name;                             ///< For the `DebugLogger`.
    CommandExceptionHandler ExceptionHandler; ///< In place of the global one.
};

/// A command made of an action and a condition whose reads it follows. It belongs to the UI thread.
class DelegateCommandBase : public ICommand {
public:
    /// Takes the failures of the commands that are created from now on without a handler of their own.
    static void SetGlobalExceptionHandler(CommandExceptionHandler handler);
    static CommandExceptionHandler GlobalExceptionHandler();

    /// A failure of the condition goes to the handler and counts as false; without a handler it is thrown.
    bool CanExecute(const QVariant& parameter = {}) const override;
    /// A failure of the action goes to the handler; without a handler it fails the task. A cancellation is no failure.
    Task<> ExecuteAsync(QVariant parameter = {}) override;

    /// For a condition that reads something that is not observable.
    void NotifyRequerySuggested() { requery_.ReportChange(); }

protected:
    using Action = std::function<Task<>(const QVariant&)>;
    using Condition = std::function<bool(const QVariant&)>;

    /// What becomes of a request that arrives during a run.
    enum class Overlap { Allow, Drop };

    DelegateCommandBase(Action action, Condition condition, Overlap overlap, CommandOptions options);

    /// Without a condition the command can always execute.
    static Condition ConditionOf(std::function<bool()> condition);

    template <class Parameter>
    static Condition ConditionOf(std::function<bool(Parameter)> condition) {
        return [condition = std::move(condition)](const QVariant& parameter) {
            auto converted = CommandParameterAs<Parameter>(parameter);
            return !condition || condition(std::move(converted));
        };
    }

private:
    static Task<> RunAsync(QPointer<DelegateCommandBase> command, Action action, QVariant parameter);
    void InvokeCanExecuteChanged();

    Action action_;
    Condition condition_;
    Overlap overlap_;
    QString name_;
    CommandExceptionHandler exceptionHandler_;
    bool isExecuting_ = false;
    ChangeSource requery_;
    ReadTracker conditionReads_{[this] { InvokeCanExecuteChanged(); }};
};

} // namespace Quillmark
