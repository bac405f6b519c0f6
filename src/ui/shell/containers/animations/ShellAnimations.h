#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/shell/containers/animations/AnimatedElement.h"

#include <vector>

namespace Korvid {

/// An animation of one element that can be started and awaited. Belongs to the UI thread.
class ShellAnimation {
public:
    virtual ~ShellAnimation() = default;

    std::shared_ptr<AnimatedElement> Target;
    std::chrono::milliseconds Duration{250};
    QEasingCurve Easing{QEasingCurve::Linear};

    /// Ends when the animation has run; fails as it fails to start.
    Task<> BeginAsync() {
        thread_.Check();
        try {
            return BeginAnimationAsync();
        } catch (...) {
            return Task<>::FromException(std::current_exception());
        }
    }

protected:
    virtual Task<> BeginAnimationAsync() = 0;

private:
    const ThreadAffinity thread_;
};

/// Fades its target to an opacity.
class FadeToAnimation : public ShellAnimation {
public:
    FadeToAnimation(double opacity, std::chrono::milliseconds duration, QEasingCurve easing,
                    std::shared_ptr<AnimatedElement> target = nullptr);

    double Opacity;

protected:
    /// Throws InvalidOperationException without a target.
    Task<> BeginAnimationAsync() override;
};

/// Runs several animations at the same time and ends when the last has; a member without a target animates the
/// storyboard's. A failing member fails the storyboard, once all have ended.
class SimultaneousStoryBoard : public ShellAnimation {
public:
    SimultaneousStoryBoard() = default;
    explicit SimultaneousStoryBoard(std::vector<std::shared_ptr<ShellAnimation>> animations)
        : Animations(std::move(animations)) {}

    std::vector<std::shared_ptr<ShellAnimation>> Animations;

protected:
    Task<> BeginAnimationAsync() override;
};

/// Drives a step of its own from 0 to 1, under a name on its target: a later animation of that name replaces it.
class CustomAnimation : public ShellAnimation {
public:
    CustomAnimation(std::shared_ptr<AnimatedElement> target, QString name, AnimatedElement::Step animation,
                    std::chrono::milliseconds duration, QEasingCurve easing);

protected:
    /// Throws InvalidOperationException without a target.
    Task<> BeginAnimationAsync() override;

private:
    QString name_;
    AnimatedElement::Step animation_;
};

/// Grows its target from an empty rectangle at the origin to the bounds that it has when the animation begins.
class ExpandAnimation : public ShellAnimation {
public:
    /// Animates `view`'s bounds from `start` to what they are now. Throws ArgumentException for a null view.
    static Task<bool> LayoutFromAsync(std::shared_ptr<AnimatedElement> view, QRectF start,
                                      std::chrono::milliseconds length, QEasingCurve easing);
    /// Calls `update` with the view and the value from `start` to `end` while the view lives; it is held weakly.
    /// True when the animation ran to its end.
    static Task<bool> AnimateToAsync(const std::shared_ptr<AnimatedElement>& view, double start, double end,
                                     const QString& name,
                                     std::function<void(AnimatedElement& view, double value)> update,
                                     std::chrono::milliseconds length, QEasingCurve easing = QEasingCurve::Linear);

protected:
    /// Throws InvalidOperationException without a target.
    Task<> BeginAnimationAsync() override;
};

} // namespace Korvid
