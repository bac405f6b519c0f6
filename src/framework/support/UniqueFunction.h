/*
 * Stores a callable of any fitting type behind a void pointer, with one function that deletes it
 * and one that calls it, both made where the type is still known.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Quillmark {

template <class Signature>
class UniqueFunction;

/// Like std::function, for callables that can only be moved.
template <class Result, class... Arguments>
class UniqueFunction<Result(Arguments...)> {
public:
    UniqueFunction() = default;

    // Excluding UniqueFunction itself keeps a move from wrapping one in another.
    template <class Callable>
        requires(!std::same_as<Callable, UniqueFunction> && std::is_invocable_r_v<Result, Callable&, Arguments...>)
    UniqueFunction(Callable callable)
        : callable_(new Callable(std::move(callable)), [](void* stored) { delete static_cast<Callable*>(stored); }),
          invoke_([](void* stored, Arguments... arguments) {
              return static_cast<Result>((*static_cast<Callable*>(stored))(std::forward<Arguments>(arguments)...));
          }) {}

    // A moved-from object keeps its invoke_, so only callable_ tells whether it is empty. Check
    // before calling.
    explicit operator bool() const { return callable_ != nullptr; }
    Result operator()(Arguments... arguments) const {
        return invoke_(callable_.get(), std::forward<Arguments>(arguments)...);
    }

private:
    std::unique_ptr<void, void (*)(void*)> callable_{nullptr, nullptr};
    Result (*invoke_)(void*, Arguments...) = nullptr;
};

} // namespace Quillmark
