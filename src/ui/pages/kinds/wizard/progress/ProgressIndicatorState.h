#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// Where the wizard stands with one intermediate step; the values are what views compare.
enum class ProgressIndicatorState { New = 0, Pass = 1, Active = 2, Skipped = 3 };
QML_ENUM(ProgressIndicatorState, New, Pass, Active, Skipped)

} // namespace Korvid
