#pragma once

#include "ui/grid/WidthSizeType.h"
#include "ui/theme/application/QmlEnum.h"

#include <QStringView>

namespace Korvid {

// PageLayout, how a page's content uses the width, is the grid's.

/// How a page frames its elements: each in a card, or plain on the page.
enum class ElementStyle { Wrapped, Plain };
QML_ENUM(ElementStyle, Wrapped, Plain)

/// The script's "pageLayout" option, by member name in any letter case or by value ("0"); `Boxed` for anything else.
PageLayout ParsePageLayout(QStringView name);
/// The script's "elementStyle" option, by member name in any letter case; `Wrapped` for anything else.
ElementStyle ParseElementStyle(QStringView name);

} // namespace Korvid
