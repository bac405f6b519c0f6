/*
 * Adapts an action without a parameter to the base command: the lambda ignores what the view
 * passed and hands back the action's task.
 */
#include "framework/commands/AsyncDelegateCommand.h"

namespace Quillmark {

AsyncDelegateCommand::AsyncDelegateCommand(std::function<Task<>()> action, std::function<bool()> condition,
                                           CommandOptions options)
    : DelegateCommandBase([action = std::move(action)](const QVariant&) { return action(); },
                          ConditionOf(std::move(condition)), Overlap::Drop, std::move(options)) {}

} // namespace Quillmark
