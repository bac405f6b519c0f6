#pragma once

#include "framework/tasks/Task.h"

#include <functional>
#include <memory>

class QQuickItem;

namespace Korvid {

/// What a tap on a button does, given the tapped view, which may be null. Only copies of one action are equal.
class ButtonAction {
public:
    using Function = std::function<Task<>(QQuickItem*)>;

    ButtonAction() = default;
    template <std::invocable<QQuickItem*> Callable>
        requires(!std::same_as<Callable, ButtonAction>)
    ButtonAction(Callable callable) : function_(std::make_shared<const Function>(std::move(callable))) {}

    Task<> operator()(QQuickItem* view) const { return (*function_)(view); }
    explicit operator bool() const { return function_ != nullptr; }
    /// The callable that the action was made from, when it is a `Callable`; null otherwise.
    template <class Callable>
    const Callable* Target() const {
        return function_ ? function_->template target<Callable>() : nullptr;
    }
    bool operator==(const ButtonAction&) const = default;

private:
    std::shared_ptr<const Function> function_;
};

} // namespace Korvid
