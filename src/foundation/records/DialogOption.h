#pragma once

#include "foundation/colors/ColorStyle.h"

#include <QString>

#include <optional>

namespace Korvid {

/// One button of a selection dialog. A null caption is no caption, which the dialog may replace by its own.
struct DialogOption {
    QString Caption;
    QString Id;
    /// Nothing for the dialog's own colour.
    std::optional<ColorStyle> Color;
    bool IsCancel = false;
    bool IsDestruction = false;

    /// Whether it is an ordinary choice.
    bool IsOption() const { return !IsCancel && !IsDestruction; }

    bool operator==(const DialogOption&) const = default;
};

} // namespace Korvid
