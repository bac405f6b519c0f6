/*
 * Runs named animations on one element, as Qt children of it, and reports through a task how each
 * ended. The map `running_` decides the result: the stop handler finds its own entry there only if
 * the animation ran out by itself, so code that stops one early removes the entry first.
 */
#include "ui/shell/containers/animations/AnimatedElement.h"

#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {
namespace {

std::atomic<double> durationFactor{1.0};

} // namespace

void AnimatedElement::SetDurationFactor(double factor) {
    durationFactor = factor;
}

AnimatedElement::AnimatedElement() = default;

AnimatedElement::~AnimatedElement() {
    // Has to happen while `running_` still exists: the stop handlers read it, and QObject deletes
    // the child animations only after the members are gone.
    AbortAnimations();
}

Task<bool> AnimatedElement::AnimateAsync(const QString& name, double start, double end,
                                         std::chrono::milliseconds length, QEasingCurve easing, Step step) {
    if (const QPointer<QVariantAnimation> earlier = running_.take(name))
        earlier->stop();

    const auto shared = std::make_shared<Step>(std::move(step));
    (*shared)(start);
    const TaskCompletionSource<bool> ended;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setDuration(qRound(static_cast<double>(length.count()) * durationFactor));
    animation->setEasingCurve(easing);
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                     [shared](const QVariant& value) { (*shared)(value.toDouble()); });
    // One that is stopped early has been taken out of `running_` first; one that ends shows its end value, which a
    // short run may not have reached in a frame.
    QObject::connect(animation, &QAbstractAnimation::stateChanged, animation,
                     [this, animation, name, ended, shared, end](QAbstractAnimation::State state) {
                         if (state != QAbstractAnimation::Stopped)
                             return;
                         const bool completed = running_.value(name) == animation;
                         if (completed) {
                             running_.remove(name);
                             (*shared)(end);
                         }
                         ended.TrySetResult(completed);
                         // The handler runs inside a signal of the animation itself, so deletion
                         // waits for the event loop.
                         animation->deleteLater();
                     });
    // Entered before the start, because with a duration of 0 the animation stops within `start()`,
    // and the handler must find the entry to report true.
    running_.insert(name, animation);
    animation->start();
    return ended.GetTask();
}

void AnimatedElement::AbortAnimations() {
    // Emptying the map first makes each handler report false and leave out the end value.
    const auto running = std::exchange(running_, {});
    for (const QPointer<QVariantAnimation>& animation : running) {
        if (animation)
            animation->stop();
    }
}

} // namespace Korvid
