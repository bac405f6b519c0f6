#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// A text alone, or a text with a button at its end.
enum class SnackbarMessageMode { SingleMessage, PairMessage };
QML_ENUM(SnackbarMessageMode, SingleMessage, PairMessage)

} // namespace Korvid
