#pragma once

#include "framework/commands/DelegateCommandBase.h"

namespace Quillmark {

/// A command whose action returns a task. Until that has ended, further requests are dropped, so a double tap does
/// no harm, but for a view's request that follows one for another command (`DelegateCommandBase`); `CanExecute` is not
/// affected. It ignores the view's parameter. UI thread.
class AsyncDelegateCommand final : public DelegateCommandBase {
public:
    explicit AsyncDelegateCommand(std::function<Task<>()> action, std::function<bool()> condition = {},
                                  CommandOptions options = {});
};

/// An `AsyncDelegateCommand` that takes the view's parameter.
template <class Parameter>
class AsyncDelegateCommandOf final : public DelegateCommandBase {
public:
    explicit AsyncDelegateCommandOf(std::function<Task<>(Parameter)> action,
                                    std::function<bool(Parameter)> condition = {}, CommandOptions options = {})
        : DelegateCommandBase(
              [action = std::move(action)](const QVariant& parameter) {
                  return action(CommandParameterAs<Parameter>(parameter));
              },
              ConditionOf(std::move(condition)), Overlap::Drop, std::move(options)) {}
};

} // namespace Quillmark
