#pragma once

#include "navigation/BackButtonType.h"
#include "ui/theme/icons/Icon.h"

#include <QStringList>

/// Look-ups in the table of stock icons (assets/icons.txt). Any thread may use them.
namespace Korvid::IconUtils {

/// Empty for BackButtonType::None.
QString GetBackButtonImage(BackButtonType backButtonType);

/// The resource name of a stock key ("stock-Agenda") in the given size, or in the nearest one that the icon has.
/// An unknown key gives the placeholder. Any other name already names an image and comes back as it is.
QString GetIcon(const QString& name, Icon::Size size = Icon::Size::Regular);

/// The character that shows the icon in any label. Throws KeyNotFoundException for an image that has none.
QChar GetIconChar(const QString& name, Icon::Size size = Icon::Size::Regular);

/// All stock keys, in alphabetical order.
QStringList StockKeys();

} // namespace Korvid::IconUtils
