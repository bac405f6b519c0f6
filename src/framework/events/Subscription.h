#pragma once

#include "framework/support/UniqueFunction.h"

#include <utility>
#include <vector>

namespace Quillmark {

/// Keeps a handler subscribed, or any other arrangement in force, until it is reset, overwritten or destroyed.
/// It belongs to its holder's thread and may outlive what it subscribes to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// `end` runs once, when the subscription ends.
    explicit Subscription(UniqueFunction<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();
    explicit operator bool() const { return static_cast<bool>(end_); }

private:
    UniqueFunction<void()> end_;
};

/// Subscriptions that end together: `subscriptions_ += event.Subscribe(...)`. As a class's last field it ends them
/// before the fields that their handlers use are destroyed. It belongs to its holder's thread.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> subscriptions_;
};

} // namespace Quillmark
