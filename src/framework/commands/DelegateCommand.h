#pragma once

#include "framework/commands/DelegateCommandBase.h"

namespace Quillmark {

/// A command whose action is done when it returns, and which ignores the view's parameter. UI thread.
class DelegateCommand final : public DelegateCommandBase {
public:
    explicit DelegateCommand(std::function<void()> action, std::function<bool()> condition = {},
                             CommandOptions options = {});
};

/// A `DelegateCommand` that takes the view's parameter.
template <class Parameter>
class DelegateCommandOf final : public DelegateCommandBase {
public:
    explicit DelegateCommandOf(std::function<void(Parameter)> action, std::function<bool(Parameter)> condition = {},
                               CommandOptions options = {})
        : DelegateCommandBase(
              [action = std::move(action)](const QVariant& parameter) {
                  action(CommandParameterAs<Parameter>(parameter));
                  return Task<>();
              },
              ConditionOf(std::move(condition)), Overlap::Allow, std::move(options)) {}
};

} // namespace Quillmark
