#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// The look of an edit's frame and of the labels around it.
enum class VisualState {
    ValidFocused,
    ValidUnfocused,
    ValidHovered,
    Invalid,
    /// An invalid value that still equals the edit's initial value, while the edit has the focus.
    InvalidDb,
};
QML_ENUM(VisualState, ValidFocused, ValidUnfocused, ValidHovered, Invalid, InvalidDb)

} // namespace Korvid
