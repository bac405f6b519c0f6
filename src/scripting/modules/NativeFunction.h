#pragma once

#include "framework/support/UniqueFunction.h"
#include "framework/tasks/LifetimeBound.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ToScript.h"

#include <functional>
#include <span>
#include <tuple>

namespace Quillmark {
class Executor;
}

namespace Korvid {

/// A C++ function that scripts can call, with parameters as in FromScript.h and a result as in ToScript.h. Immutable.
///
/// Its arguments are converted on the script thread, and it starts there, in call order. If it returns a Task, the
/// script gets a promise; otherwise it may only return nothing, null, a text, a number, a bool or a list of those.
/// With a `thread` it starts on that thread instead, still in call order, and the script always gets a promise; it
/// should then take objects as JsSnapshot or ValueMap, since it cannot read a live handle.
///
/// Put into a Value, it reaches a script as a function. The engine holds it weakly, so its owner keeps it:
///
///     update_ = NativeFunction::Create(this, &PageHost::UpdateAsync, Executor::Ui());
///     co_await generator->CallAsyncThisAsync({ValueMap{{"update", update_}}});
///
/// An owner that is LifetimeBound, and dies on the thread where the function starts, is never called after its death.
class NativeFunction final : public INativeFunction {
public:
    using Arguments = std::span<const Value>;

    template <class... Parts>
    static std::shared_ptr<NativeFunction> Create(Parts... parts) {
        return std::make_shared<NativeFunction>(std::move(parts)...);
    }

    /// As Create, for a function that reaches scripts as a value under the name `name`.
    template <class... Parts>
    static std::shared_ptr<NativeFunction> CreateNamed(QString name, Parts... parts) {
        return std::make_shared<NativeFunction>(NativeFunction(std::move(parts)...).Named(std::move(name)));
    }

    template <class Callable, class Function = decltype(std::function(std::declval<Callable>()))>
    explicit NativeFunction(Callable callable) {
        Wrap<false>(Function(std::move(callable)));
    }

    template <class Callable, class Function = decltype(std::function(std::declval<Callable>()))>
    NativeFunction(Callable callable, std::shared_ptr<Executor> thread) : thread_(std::move(thread)) {
        Wrap<true>(Function(std::move(callable)));
    }

    template <class Owner, class Method, class... Thread>
        requires std::is_member_function_pointer_v<Method>
    NativeFunction(Owner* owner, Method method, Thread... thread)
        : NativeFunction(BindTo(owner, method), std::move(thread)...) {
        if constexpr (std::is_base_of_v<LifetimeBound, Owner>)
            owner_ = owner->Lifetime();
    }

    size_t ParameterCount() const { return parameterCount_; }
    bool IsAsync() const { return bind_ != nullptr; }

    /// A copy that keeps `owner` alive while it starts, and fails once that is gone.
    NativeFunction OwnedBy(std::weak_ptr<const void> owner) const;

    /// A copy whose refusals of an argument name the function as scripts call it ("Argument 1 of 'goTo' must be
    /// ..."), so that a package's author learns which call was wrong. A function that has a name keeps it.
    NativeFunction Named(QString name) const;
    const QString& Name() const { return name_; }

    // For the engine, on the script thread. Missing arguments are undefined.
    Value Invoke(Arguments arguments) const;
    Task<Value> InvokeAsync(Arguments arguments) const;

private:
    using BoundCall = UniqueFunction<Task<Value>()>;

    template <class Owner, class Class, class Result, class... Parameters>
    static auto BindTo(Owner* owner, Result (Class::*method)(Parameters...)) {
        return std::function<Result(Parameters...)>(std::bind_front(method, owner));
    }

    template <class Owner, class Class, class Result, class... Parameters>
    static auto BindTo(Owner* owner, Result (Class::*method)(Parameters...) const) {
        return std::function<Result(Parameters...)>(std::bind_front(method, owner));
    }

    template <class T>
    static T ReadArgument(Arguments arguments, size_t index, const QString& function) {
        const Value& value = index < arguments.size() ? arguments[index] : Value::Undefined();
        T result{};
        if (!ScriptType<T>::Read(value, result))
            ScriptDetail::ThrowArgumentMismatch(ScriptType<T>::Info, value, index, function);
        return result;
    }

    template <class... Parameters>
    static std::tuple<Parameters...> ReadArguments([[maybe_unused]] Arguments arguments,
                                                   [[maybe_unused]] const QString& function) {
        [[maybe_unused]] size_t index = 0;
        return std::tuple<Parameters...>{ReadArgument<Parameters>(arguments, index++, function)...};
    }

    template <class Function, class Tuple>
    static Value Apply(const Function& function, Tuple&& arguments) {
        if constexpr (std::is_void_v<typename Function::result_type>)
            return std::apply(function, std::move(arguments)), Value();
        else
            return ToScript(std::apply(function, std::move(arguments)));
    }

    static Task<Value> ResultOfAsync(Task<> task);

    template <class T>
    static Task<Value> ResultOfAsync(Task<T> task) {
        co_return ToScript(co_await std::move(task));
    }

    template <bool ChangesThread, class Result, class... Parameters>
    void Wrap(std::function<Result(Parameters...)> function) {
        constexpr bool ReturnsTask = std::is_base_of_v<TaskBase, Result>;
        static_assert(!ReturnsTask || !(std::is_reference_v<Parameters> || ...),
                      "An asynchronous function takes its arguments by value.");
        parameterCount_ = sizeof...(Parameters);
        if constexpr (ReturnsTask || ChangesThread) {
            bind_ = [function](Arguments arguments, const QString& name) -> BoundCall {
                return [function, typed = ReadArguments<std::decay_t<Parameters>...>(arguments, name)]() mutable {
                    if constexpr (ReturnsTask)
                        return ResultOfAsync(std::apply(function, std::move(typed)));
                    else
                        return TaskFromResult(Apply(function, std::move(typed)));
                };
            };
        } else {
            invoke_ = [function](Arguments arguments, const QString& name) {
                return Apply(function, ReadArguments<std::decay_t<Parameters>...>(arguments, name));
            };
        }
    }

    size_t parameterCount_ = 0;
    std::function<Value(Arguments, const QString&)> invoke_;
    std::function<BoundCall(Arguments, const QString&)> bind_;
    std::shared_ptr<Executor> thread_;
    std::optional<std::weak_ptr<const void>> owner_;
    QString name_;
};

} // namespace Korvid
