#include "framework/commands/DelegateCommandBase.h"

#include "framework/commands/GlobalDelegateCommandLockHelper.h"
#include "framework/contracts/DebugLogger.h"
#include "framework/tasks/TaskCombinators.h"

namespace Quillmark {

namespace {

CommandExceptionHandler& GlobalHandler() {
    static CommandExceptionHandler handler;
    return handler;
}

} // namespace

void DelegateCommandBase::SetGlobalExceptionHandler(CommandExceptionHandler handler) {
    GlobalHandler() = std::move(handler);
}

CommandExceptionHandler DelegateCommandBase::GlobalExceptionHandler() {
    return GlobalHandler();
}

DelegateCommandBase::DelegateCommandBase(Action action, Condition condition, Overlap overlap, CommandOptions options)
    : action_(std::move(action)),
      condition_(std::move(condition)),
      overlap_(overlap),
      name_(options.Name.isEmpty() ? u"<unset>"_s : options.Name),
      exceptionHandler_(options.ExceptionHandler ? std::move(options.ExceptionHandler) : GlobalHandler()) {
    // The first answer, for the parameter's default, from which on a change of what the condition read is announced
    // even before anyone asks. It fails as any answer does: to the handler, or without one to the caller.
    CanExecute();
}

DelegateCommandBase::Condition DelegateCommandBase::ConditionOf(std::function<bool()> condition) {
    return [condition = std::move(condition)](const QVariant&) { return !condition || condition(); };
}

bool DelegateCommandBase::CanExecute(const QVariant& parameter) const {
    bool canExecute = false;
    requery_.ReportRead();
    try {
        conditionReads_.Track([&] { canExecute = condition_(parameter); });
    } catch (...) {
        if (!exceptionHandler_)
            throw;
        const Untracked untracked;
        exceptionHandler_(std::current_exception());
        KeepAnswer(false);
        return false;
    }
    DebugLogger::WriteLine(*this, LoggingLevel::Verbose, [&] {
        return Format("DelegateCommand '{}' Value queried for CanExecute (with '{}' param): '{}'", name_,
                      parameter.toString(), canExecute ? "True" : "False");
    });
    KeepAnswer(canExecute);
    return canExecute;
}

void DelegateCommandBase::KeepAnswer(bool canExecute) const {
    if (std::exchange(lastAnswer_, canExecute) == canExecute)
        return;
    DebugLogger::WriteLine(*this, LoggingLevel::Normal, [] { return u"PropertyChanged(CanExecute)"_s; });
    if (!PropertyChanged.HasSubscribers())
        return;
    const Untracked untracked;
    PropertyChanged.Raise(u"CanExecute"_s);
}

void DelegateCommandBase::NotifyRequerySuggested() {
    requery_.ReportChange();
    Q_EMIT CanExecuteChanged();
}

Task<> DelegateCommandBase::ExecuteAsync(QVariant parameter) {
    if (run_.IsRunning() && overlap_ == Overlap::Drop)
        return {};
    return StartRun(std::move(parameter));
}

Task<> DelegateCommandBase::ExecuteForViewAsync(QVariant parameter, bool followsAnother) {
    if (!run_.IsRunning() || overlap_ == Overlap::Allow)
        return StartRun(std::move(parameter));
    if (!followsAnother || hasWaitingRequest_)
        return {};
    hasWaitingRequest_ = true;
    return RunAfterAsync(this, current_, std::move(parameter));
}

Task<> DelegateCommandBase::StartRun(QVariant parameter) {
    // The action runs at once up to its first wait, and may end the command's owner, and the command with it, before
    // the run is handed back.
    const QPointer<DelegateCommandBase> self(this);
    Task<> run = RunAsync(self, action_, std::move(parameter));
    if (self)
        current_ = run;
    return run;
}

// The run has its own copy of the action and does not keep the command: the action may close the page that owns it,
// and the command's handler must not be called after that.
Task<> DelegateCommandBase::RunAsync(QPointer<DelegateCommandBase> command, Action action, QVariant parameter) {
    const auto globalLock = GlobalDelegateCommandLockHelper::TryEnterGlobalExecutionLock();
    if (!globalLock)
        co_return;

    try {
        Task<> running;
        {
            const Untracked untracked;
            running = command->run_.Start([&] { return action(parameter); });
        }
        co_await running;
    } catch (const OperationCanceledException&) {
    } catch (...) {
        const auto handler = command ? command->exceptionHandler_ : nullptr;
        if (!handler)
            throw;
        handler(std::current_exception());
    }
}

Task<> DelegateCommandBase::RunAfterAsync(QPointer<DelegateCommandBase> command, Task<> current, QVariant parameter) {
    // The run's failure is its own.
    co_await ErrorOf(current);
    if (!command)
        co_return;
    command->hasWaitingRequest_ = false;
    // A run that started meanwhile answers this request too.
    if (command->run_.IsRunning() || !command->CanExecute(parameter))
        co_return;
    co_await command->StartRun(std::move(parameter));
}

void DelegateCommandBase::InvokeCanExecuteChanged() {
    DebugLogger::WriteLine(*this, LoggingLevel::Normal,
                           [&] { return Format("DelegateCommand '{}' CanExecuteChanged fired.", name_); });
    DebugLogger::WriteLine(*this, LoggingLevel::Verbose, [&] {
        QString value;
        try {
            value = CanExecute() ? u"True"_s : u"False"_s;
        } catch (...) {
            value = u"<exception occurred>"_s;
        }
        return Format("DelegateCommand '{}' New value for CanExecute (with <null> param): '{}'", name_, value);
    });

    Q_EMIT CanExecuteChanged();
}

} // namespace Quillmark
