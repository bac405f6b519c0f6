#pragma once

#include "platform/images/CodeFormat.h"

#include <QList>
#include <QString>

#include <optional>

namespace Korvid {

/// Every format, in the order of their values.
QList<CodeFormat> AllCodeFormats();
/// The format that a script names, such as "QR_CODE"; the name must match exactly, letter case included.
std::optional<CodeFormat> CodeFormatByName(QStringView name);
/// The script's name of a format.
QString NameOf(CodeFormat format);
/// The format's name for the user, such as "QR Code", in the application's language.
QString ReadableNameOf(CodeFormat format);

} // namespace Korvid
