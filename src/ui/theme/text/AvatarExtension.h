#pragma once

#include <QColor>
#include <QString>

/// What stands in for a contact's picture.
namespace Korvid::AvatarExtension {

/// The initials of the first two words, in capitals.
QString ToAvatar(const QString& name);

/// A colour of the current theme that is the same for the same text on every device. For the UI thread; observable.
QColor ToAvatarColor(const QString& text);

} // namespace Korvid::AvatarExtension
