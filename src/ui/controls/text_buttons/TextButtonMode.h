#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// Where a text button's colours come from: the shades of its colour style, or five colours named one by one.
enum class TextButtonMode { ByColorStyle, ByExplicit };
QML_ENUM(TextButtonMode, ByColorStyle, ByExplicit)

} // namespace Korvid
