/*
 * Turns the shell's animations into calls of `AnimateAsync` on their targets, where the name
 * passed decides which running animation is replaced. Each is started through `BeginAsync`, which
 * turns an exception thrown here, such as the one for a missing target, into a failed task. A
 * storyboard starts its members through the same method, so one that cannot start does not
 * interrupt the loop.
 */
#include "ui/shell/containers/animations/ShellAnimations.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid {
namespace {

const AnimatedElement& RequireTarget(const std::shared_ptr<AnimatedElement>& target) {
    if (!target)
        throw InvalidOperationException(u"Null Target property."_s);
    return *target;
}

// Position and size move together: from an empty rectangle to (100, 40, 200, 80), t = 0.25 gives
// (25, 10, 50, 20). An easing curve that overshoots gives t above 1, and so a result beyond `to`.
QRectF Interpolate(const QRectF& from, const QRectF& to, double t) {
    const auto between = [t](double a, double b) { return a + (b - a) * t; };
    return {between(from.x(), to.x()), between(from.y(), to.y()), between(from.width(), to.width()),
            between(from.height(), to.height())};
}

} // namespace

FadeToAnimation::FadeToAnimation(double opacity, std::chrono::milliseconds duration, QEasingCurve easing,
                                 std::shared_ptr<AnimatedElement> target)
    : Opacity(opacity) {
    Target = std::move(target);
    Duration = duration;
    Easing = easing;
}

// The animations hold their targets only while they start: a running one belongs to its target, and whoever awaits
// it holds no more than a task. Nothing then keeps a target alive that was let go in mid-transition.

Task<> FadeToAnimation::BeginAnimationAsync() {
    RequireTarget(Target);
    // The target owns the animation, which owns the step; a shared pointer in the step would close
    // that circle while it runs.
    const std::weak_ptr<AnimatedElement> weak = Target;
    // Starts from the present opacity, so a fade that replaces another does not jump: interrupted
    // at 0.4, it goes on from 0.4, over its full duration.
    return Task<>(Target->AnimateAsync(u"FadeTo"_s, Target->Opacity(), Opacity, Duration, Easing, [weak](double value) {
        if (const auto element = weak.lock())
            element->SetOpacity(value);
    }));
}

Task<> SimultaneousStoryBoard::BeginAnimationAsync() {
    std::vector<Task<>> running;
    running.reserve(Animations.size());
    for (const std::shared_ptr<ShellAnimation>& animation : Animations) {
        // Set before the member begins, since a member checks only its own target. A nested
        // storyboard hands it on to its members in the same way.
        if (!animation->Target)
            animation->Target = Target;
        // A member that fails at once still lets the others run.
        running.push_back(animation->BeginAsync());
    }
    return WhenAll(std::move(running));
}

CustomAnimation::CustomAnimation(std::shared_ptr<AnimatedElement> target, QString name, AnimatedElement::Step animation,
                                 std::chrono::milliseconds duration, QEasingCurve easing)
    : name_(std::move(name)), animation_(std::move(animation)) {
    Target = std::move(target);
    Duration = duration;
    Easing = easing;
}

Task<> CustomAnimation::BeginAnimationAsync() {
    RequireTarget(Target);
    // Passes a copy of the step, so this object need not outlive the run and can begin again.
    return Task<>(Target->AnimateAsync(name_, 0.0, 1.0, Duration, Easing, animation_));
}

Task<> ExpandAnimation::BeginAnimationAsync() {
    RequireTarget(Target);
    return Task<>(LayoutFromAsync(Target, QRectF(), Duration, Easing));
}

Task<bool> ExpandAnimation::LayoutFromAsync(std::shared_ptr<AnimatedElement> view, QRectF start,
                                            std::chrono::milliseconds length, QEasingCurve easing) {
    // Thrown straight to a direct caller, not delivered through the task.
    if (!view)
        throw ArgumentException(u"view must not be null."_s);
    // Read before the animation starts, because its first step sets the bounds to `start` at once.
    // Bounds that others set during the run are overwritten by the next step.
    const QRectF end = view->Bounds();
    return AnimateToAsync(
        view, 0.0, 1.0, u"PageContainer"_s,
        [start, end](AnimatedElement& element, double t) { element.SetBounds(Interpolate(start, end, t)); }, length,
        easing);
}

Task<bool> ExpandAnimation::AnimateToAsync(const std::shared_ptr<AnimatedElement>& view, double start, double end,
                                           const QString& name,
                                           std::function<void(AnimatedElement& view, double value)> update,
                                           std::chrono::milliseconds length, QEasingCurve easing) {
    if (!view)
        throw ArgumentException(u"view must not be null."_s);
    const std::weak_ptr<AnimatedElement> weak = view;
    return view->AnimateAsync(name, start, end, length, easing, [weak, update = std::move(update)](double value) {
        if (const auto element = weak.lock())
            update(*element, value);
    });
}

} // namespace Korvid
