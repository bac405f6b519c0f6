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

Task<> FadeToAnimation::BeginAnimation() {
    RequireTarget(Target);
    const std::shared_ptr<AnimatedElement> target = Target;
    const std::weak_ptr<AnimatedElement> weak = target;
    co_await target->Animate(u"FadeTo"_s, target->Opacity(), Opacity, Duration, Easing, [weak](double value) {
        if (const auto element = weak.lock())
            element->SetOpacity(value);
    });
}

Task<> SimultaneousStoryBoard::BeginAnimation() {
    std::vector<Task<>> running;
    running.reserve(Animations.size());
    for (const std::shared_ptr<ShellAnimation>& animation : Animations) {
        if (!animation->Target)
            animation->Target = Target;
        // A member that fails at once still lets the others run.
        running.push_back(
            [](std::shared_ptr<ShellAnimation> member) -> Task<> { co_await member->Begin(); }(animation));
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

Task<> CustomAnimation::BeginAnimation() {
    RequireTarget(Target);
    const std::shared_ptr<AnimatedElement> target = Target;
    co_await target->Animate(name_, 0.0, 1.0, Duration, Easing, animation_);
}

Task<> ExpandAnimation::BeginAnimation() {
    RequireTarget(Target);
    co_await LayoutFrom(Target, QRectF(), Duration, Easing);
}

Task<bool> ExpandAnimation::LayoutFrom(std::shared_ptr<AnimatedElement> view, QRectF start,
                                       std::chrono::milliseconds length, QEasingCurve easing) {
    if (!view)
        throw ArgumentException(u"view must not be null."_s);
    const QRectF end = view->Bounds();
    co_return co_await AnimateTo(
        view, 0.0, 1.0, u"PageContainer"_s,
        [start, end](AnimatedElement& element, double t) { element.SetBounds(Interpolate(start, end, t)); }, length,
        easing);
}

Task<bool> ExpandAnimation::AnimateTo(const std::shared_ptr<AnimatedElement>& view, double start, double end,
                                      const QString& name,
                                      std::function<void(AnimatedElement& view, double value)> update,
                                      std::chrono::milliseconds length, QEasingCurve easing) {
    if (!view)
        throw ArgumentException(u"view must not be null."_s);
    const std::weak_ptr<AnimatedElement> weak = view;
    return view->Animate(name, start, end, length, easing, [weak, update = std::move(update)](double value) {
        if (const auto element = weak.lock())
            update(*element, value);
    });
}

} // namespace Korvid
