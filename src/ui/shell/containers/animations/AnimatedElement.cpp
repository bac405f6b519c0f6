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
    AbortAnimations();
}

Task<bool> AnimatedElement::Animate(const QString& name, double start, double end, std::chrono::milliseconds length,
                                    QEasingCurve easing, Step step) {
    if (const QPointer<QVariantAnimation> earlier = running_.take(name))
        earlier->stop();

    step(start);
    const TaskCompletionSource<bool> ended;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setDuration(qRound(static_cast<double>(length.count()) * durationFactor));
    animation->setEasingCurve(easing);
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                     [step = std::move(step)](const QVariant& value) { step(value.toDouble()); });
    // The finished signal comes only from an animation that ran to its end; one that is stopped early is taken out
    // of `running_` first, which its state change then sees.
    QObject::connect(animation, &QAbstractAnimation::finished, animation, [ended] { ended.TrySetResult(true); });
    QObject::connect(animation, &QAbstractAnimation::stateChanged, animation,
                     [this, animation, name, ended](QAbstractAnimation::State state) {
                         if (state != QAbstractAnimation::Stopped)
                             return;
                         if (running_.value(name) == animation)
                             running_.remove(name);
                         ended.TrySetResult(animation->currentTime() >= animation->duration());
                         animation->deleteLater();
                     });
    running_.insert(name, animation);
    animation->start();
    return ended.GetTask();
}

void AnimatedElement::AbortAnimations() {
    for (const QPointer<QVariantAnimation>& animation : std::exchange(running_, {})) {
        if (animation)
            animation->stop();
    }
}

} // namespace Korvid
