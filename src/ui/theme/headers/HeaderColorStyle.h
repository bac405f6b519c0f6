#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// The colours of a built-in page's header, named after its background.
enum class HeaderColorStyle { Primary, White, Black, Transparent };
QML_ENUM(HeaderColorStyle, Primary, White, Black, Transparent)

} // namespace Korvid
