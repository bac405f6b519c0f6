/*
 * Wraps an action that returns nothing for the base command, which expects a task.
 */
#include "framework/commands/DelegateCommand.h"

namespace Quillmark {

DelegateCommand::DelegateCommand(std::function<void()> action, std::function<bool()> condition, CommandOptions options)
    : DelegateCommandBase(
          [action = std::move(action)](const QVariant&) {
              // An exception from the action leaves here before any task is returned.
              action();
              return Task<>();
          },
          ConditionOf(std::move(condition)), Overlap::Allow, std::move(options)) {}

} // namespace Quillmark
