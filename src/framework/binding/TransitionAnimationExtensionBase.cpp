/*
 * Puts each change of the shown value between an out-animation and an in-animation, with a ticket
 * per transition that lets the newest one win.
 */
#include "framework/binding/TransitionAnimationExtensionBase.h"

namespace Quillmark {

void TransitionAnimationExtensionBase::SetSource(QVariant source) {
    if (!AnimateInitially() && std::exchange(isInitialValue_, false)) {
        // Makes this value the newest, so that a transition still waiting cannot replace it later.
        transitions_.Begin();
        value_.Set(std::move(source));
        return;
    }
    Detach(TransitionAsync(std::move(source)));
}

Task<> TransitionAnimationExtensionBase::TransitionAsync(QVariant value) {
    const NewestWins::Ticket transition = transitions_.Begin();
    co_await transition.Guard(StartOutAnimationAsync());
    value_.Set(std::move(value));
    co_await transition.Guard(StartInAnimationAsync());
}

} // namespace Quillmark
