/*
 * Runs each stored end function once, by emptying its holder before calling it.
 */
#include "framework/events/Subscription.h"

namespace Quillmark {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The new end is in place before `previous` runs the old one; self-assignment puts the same
    // end back and runs nothing.
    const Subscription previous(std::exchange(end_, std::exchange(other.end_, {})));
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    if (const auto end = std::exchange(end_, {}))
        end();
}

void Subscriptions::operator+=(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // Ending one may add another.
    const auto ending = std::exchange(subscriptions_, {});
}

} // namespace Quillmark
