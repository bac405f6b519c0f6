#pragma once

#include "framework/observables/Observable.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Properties.h"
#include "framework/tasks/NewestWins.h"

#include <QVariant>

namespace Quillmark {

/// A value that an element shows and that changes between an animation out and one in, which a subclass plays on
/// the element. It belongs to the UI thread.
class TransitionAnimationExtensionBase : public ObservableObject {
    /// Whether the first value comes with the transition too.
    STORED_VALUE(bool, AnimateInitially, false)

public:
    /// Observable. What the element shows.
    QVariant Value() const { return value_.Get(); }

    /// The first value is shown at once unless `AnimateInitially`; a later one once the out-animation has ended, and
    /// then the in-animation starts. A value that comes during a transition overtakes it: the older one ends where it
    /// waits, so that it never shows its value after the newer one.
    void SetSource(QVariant source);

protected:
    TransitionAnimationExtensionBase() = default;

    virtual Task<> StartOutAnimationAsync() = 0;
    virtual Task<> StartInAnimationAsync() = 0;

private:
    Task<> TransitionAsync(QVariant value);

    Observable<QVariant> value_{PropertyIdentity(this, "Value"), QVariant()};
    bool isInitialValue_ = true;
    NewestWins transitions_;
};

} // namespace Quillmark
