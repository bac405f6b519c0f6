#pragma once

#include "framework/commands/AsyncDelegateCommand.h"
#include "framework/commands/DelegateCommand.h"

// One line per command of a view-model. Each is a DERIVED_OBJECT of type ICommand that is created on first use. A
// call that returns a task makes an asynchronous command. The command refers to its view-model, so whoever keeps it
// must keep that too.

// clang-format off

/// COMMAND(Name, call)
#define COMMAND(Name, ...)                                                                                             \
    DERIVED_OBJECT(ICommand, Name, ::Quillmark::MakeCommand([&] { return __VA_ARGS__; }))

/// COMMAND_IF(Name, condition, call)
#define COMMAND_IF(Name, Condition, ...)                                                                               \
    DERIVED_OBJECT(ICommand, Name, ::Quillmark::MakeCommand([&] { return __VA_ARGS__; }, [&] { return bool(Condition); }))

/// COMMAND_OF(Type, Name, call) gives the call what the view passed, as `Type parameter`.
#define COMMAND_OF(Type, Name, ...)                                                                                    \
    DERIVED_OBJECT(ICommand, Name, ::Quillmark::MakeCommandOf<Type>([&](Type parameter) { return __VA_ARGS__; }))

// clang-format on

namespace Quillmark {

/// An `AsyncDelegateCommand` if the action returns a task, otherwise a `DelegateCommand`.
template <class Action>
std::shared_ptr<DelegateCommandBase> MakeCommand(Action action, std::function<bool()> condition = {}) {
    constexpr bool isAsync = std::is_base_of_v<TaskBase, std::invoke_result_t<Action&>>;
    return Make<std::conditional_t<isAsync, AsyncDelegateCommand, DelegateCommand>>(std::move(action),
                                                                                    std::move(condition));
}

template <class Parameter, class Action>
std::shared_ptr<DelegateCommandBase>
MakeCommandOf(Action action, std::type_identity_t<std::function<bool(Parameter)>> condition = {}) {
    constexpr bool isAsync = std::is_base_of_v<TaskBase, std::invoke_result_t<Action&, Parameter>>;
    using Command = std::conditional_t<isAsync, AsyncDelegateCommandOf<Parameter>, DelegateCommandOf<Parameter>>;
    return Make<Command>(std::move(action), std::move(condition));
}

} // namespace Quillmark
