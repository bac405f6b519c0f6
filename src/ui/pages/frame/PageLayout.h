#pragma once

#include "ui/theme/application/QmlEnum.h"

#include <QStringView>

namespace Korvid {

/// How a page's content uses the width: across the whole page, or in a box of limited width.
enum class PageLayout { Stretched, Boxed };
QML_ENUM(PageLayout, Stretched, Boxed)

/// How a page frames its elements: each in a card, or plain on the page.
enum class ElementStyle { Wrapped, Plain };
QML_ENUM(ElementStyle, Wrapped, Plain)

/// The script's "pageLayout" option, by member name in any letter case; `Boxed` for anything else.
PageLayout ParsePageLayout(QStringView name);
/// The script's "elementStyle" option, by member name in any letter case; `Wrapped` for anything else.
ElementStyle ParseElementStyle(QStringView name);

} // namespace Korvid
