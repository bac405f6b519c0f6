#pragma once

#include "framework/commands/CommandParameter.h"
#include "framework/commands/ICommand.h"
#include "framework/commands/SingleRun.h"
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

    /// A failure of the condition goes to the handler and counts as false; without a handler it is thrown. An answer
    /// other than the one before raises `PropertyChanged` with "CanExecute".
    bool CanExecute(const QVariant& parameter = {}) const override;
    /// A failure of the action goes to the handler; without a handler it fails the task. A cancellation is no failure.
    Task<> ExecuteAsync(QVariant parameter = {}) override;

    /// For a condition that reads something that is not observable: raises `CanExecuteChanged` at once, also when no
    /// change has been asked about since the last one, and without a line in the trace.
    void NotifyRequerySuggested();

protected:
    /// An asynchronous command drops a view's request during its run when it repeats the one that started the run. One
    /// that follows a request for another command waits for the run and then runs, if the command still can: the user
    /// tapped elsewhere and came back. One such request waits at most.
    Task<> ExecuteForViewAsync(QVariant parameter, bool followsAnother) override;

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
    Task<> StartRun(QVariant parameter);
    static Task<> RunAsync(QPointer<DelegateCommandBase> command, Action action, QVariant parameter);
    static Task<> RunAfterAsync(QPointer<DelegateCommandBase> command, Task<> current, QVariant parameter);
    void InvokeCanExecuteChanged();
    void KeepAnswer(bool canExecute) const;

    Action action_;
    Condition condition_;
    Overlap overlap_;
    QString name_;
    CommandExceptionHandler exceptionHandler_;
    SingleRun run_;
    /// The newest run, which a waiting request follows.
    Task<> current_;
    bool hasWaitingRequest_ = false;
    mutable bool lastAnswer_ = false;
    /// What a computation that asks `CanExecute` depends on besides the condition's reads; the condition's own
    /// tracker does not watch it, as a requery announces itself.
    ChangeSource requery_;
    ReadTracker conditionReads_{[this] { InvokeCanExecuteChanged(); }};
};

} // namespace Quillmark
