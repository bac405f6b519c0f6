#pragma once

#include <type_traits>
#include <utility>

namespace Quillmark {

template <class Signature>
class FunctionRef;

/// Passes a callable to a function that is not a template, without owning or copying it. For parameters only.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
        requires std::is_invocable_r_v<Result, const Callable&, Arguments...>
    FunctionRef(const Callable& callable)
        : callable_(&callable), invoke_([](const void* stored, Arguments... arguments) {
              return static_cast<Result>(
                  (*static_cast<const Callable*>(stored))(std::forward<Arguments>(arguments)...));
          }) {}

    Result operator()(Arguments... arguments) const {
        return invoke_(callable_, std::forward<Arguments>(arguments)...);
    }

private:
    const void* callable_;
    Result (*invoke_)(const void*, Arguments...);
};

} // namespace Quillmark
