#pragma once

#include "framework/events/HandlerList.h"
#include "framework/observables/Computation.h"
#include "framework/support/Equality.h"

#include <memory>
#include <optional>

namespace Quillmark {

/// Evaluates an expression again after every change of what it read. It belongs to the thread that created it.
class Observer : public Computation, public std::enable_shared_from_this<Observer> {
public:
    static Subscription Start(std::shared_ptr<Observer> observer, bool reportFirstValue);

private:
    /// Evaluates the expression and calls the handler if `report` is set and the value differs from the last.
    virtual void Update(bool report) = 0;
    void Notify() override;

    bool isEnded_ = false;
};

template <class Expression, class Handler>
class TypedObserver final : public Observer {
public:
    TypedObserver(Expression expression, Handler handler)
        : expression_(std::move(expression)), handler_(std::move(handler)) {}

private:
    using Value = std::decay_t<std::invoke_result_t<Expression&>>;

    void Update(bool report) override {
        std::optional<Value> value;
        Read([&] { value.emplace(expression_()); });
        if (!value || (last_ && IsSameValue(*last_, *value)))
            return;
        // The previous value lives until the handler has seen the new one.
        [[maybe_unused]] const auto previous = std::exchange(last_, value);
        if (report)
            CallHandler(handler_, std::as_const(*value));
    }

    Expression expression_;
    Handler handler_;
    std::optional<Value> last_;
};

/// Calls `handler`, with the new value or without arguments, whenever the value of `expression` changes:
///
///     subscriptions_ += Observe([this] { return model_->IsFocused(); }, [this](bool focused) { ... });
///
/// The handler runs untracked, before the setter returns. A failure of either function is logged.
template <class Expression, class Handler>
Subscription Observe(Expression expression, Handler handler) {
    return Observer::Start(
        std::make_shared<TypedObserver<Expression, Handler>>(std::move(expression), std::move(handler)), false);
}

/// Like `Observe`, and calls `handler` with the present value first.
template <class Expression, class Handler>
Subscription Follow(Expression expression, Handler handler) {
    return Observer::Start(
        std::make_shared<TypedObserver<Expression, Handler>>(std::move(expression), std::move(handler)), true);
}

} // namespace Quillmark
