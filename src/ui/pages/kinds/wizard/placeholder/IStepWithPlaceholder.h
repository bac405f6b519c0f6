#pragma once

#include <QString>

namespace Korvid {

/// A wizard's welcome or closing step, which shows its texts on the assistant's picture rather than a form. Its
/// getters are observable. UI thread.
class IStepWithPlaceholder {
public:
    virtual ~IStepWithPlaceholder() = default;

    virtual QString Icon() const = 0;
    virtual QString Subtitle1() const = 0;
    virtual QString Subtitle2() const = 0;
    /// Always empty on the welcome step.
    virtual QString WhatsNextText() const = 0;
};

} // namespace Korvid
