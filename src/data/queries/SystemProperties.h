#pragma once

#include <QString>

namespace Korvid {

/// The members that a business object has besides its fields and links.
namespace SystemProperties {

inline const QString Uid = QStringLiteral("$uid");
inline const QString Type = QStringLiteral("$type");
inline const QString HashNumber = QStringLiteral("$hashNumber");
inline const QString Attachments = QStringLiteral("$attachments");
inline const QString BinaryData = QStringLiteral("$binaryData");

} // namespace SystemProperties

} // namespace Korvid
