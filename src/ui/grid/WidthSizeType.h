#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// The width classes of the responsive grid: 4, 8 and 12 columns by default. No class has the value 0.
enum class WidthSizeType { S = 1, M = 2, L = 3 };
QML_ENUM(WidthSizeType, S = 1, M = 2, L = 3)

/// How a page uses a wide window: `Boxed` content stops at the grid's maximum width, `Stretched` content goes on.
enum class PageLayout { Boxed, Stretched };
QML_ENUM(PageLayout, Boxed, Stretched)

} // namespace Korvid
