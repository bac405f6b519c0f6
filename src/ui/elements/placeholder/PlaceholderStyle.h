#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// How large a placeholder draws its picture: `Small` shows only the text.
enum class PlaceholderStyle { Small, Medium, Large, Undefined };
QML_ENUM(PlaceholderStyle, Small, Medium, Large, Undefined)

} // namespace Korvid
