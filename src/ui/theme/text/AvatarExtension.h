#pragma once

#include "foundation/colors/ColorStyle.h"

#include <QColor>
#include <QString>

/// What stands in for a contact's picture.
namespace Korvid::AvatarExtension {

/// The initials of the first two words, in capitals.
QString ToAvatar(const QString& name);

/// One of the styles from Primary to Neutral, the same for the same text on every device.
ColorStyle ToAvatarColorStyle(const QString& text);

/// The text colour of that style in the current theme. For the UI thread; observable.
QColor ToAvatarColor(const QString& text);

} // namespace Korvid::AvatarExtension
