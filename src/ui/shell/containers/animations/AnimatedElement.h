#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"

#include <QEasingCurve>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>

#include <qqmlregistration.h>

#include <chrono>
#include <functional>

namespace Korvid {

/// The look of something that the shell moves: its view binds opacity and transform to these, so that transitions
/// run, and are tested, without a window. Belongs to the UI thread.
class AnimatedElement : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(double, Opacity, 1.0)
    STORED_PROPERTY(double, TranslationX, 0.0)
    STORED_PROPERTY(double, TranslationY, 0.0)
    STORED_PROPERTY(double, Rotation, 0.0)
    STORED_PROPERTY(double, Scale, 1.0)
    /// Where its owner placed it, relative to the owner.
    STORED_PROPERTY(QRectF, Bounds)

public:
    using Step = std::function<void(double value)>;

    AnimatedElement();
    ~AnimatedElement() override;

    /// Where its transitions end: opaque, in place, unturned and at its size.
    bool IsAtRest() const {
        return Opacity() == 1 && TranslationX() == 0 && TranslationY() == 0 && Rotation() == 0 && Scale() == 1;
    }

    /// Runs `step` from `start` to `end` in frames of 16 ms. A second animation of the same name takes the place of
    /// the first, whose task then gives false; one that runs to its end gives true.
    Task<bool> AnimateAsync(const QString& name, double start, double end, std::chrono::milliseconds length,
                            QEasingCurve easing, Step step);
    /// Ends every animation at once, each with false.
    void AbortAnimations();
    bool IsAnimating(const QString& name) const { return running_.contains(name); }

    /// Stretches every animation that starts from now on by the factor; 0 lets each end at once, as tests do that
    /// look at the end of a transition.
    static void SetDurationFactor(double factor);

private:
    QMap<QString, QPointer<QVariantAnimation>> running_;
};

} // namespace Korvid
