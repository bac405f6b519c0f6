#pragma once

#include "platform/images/CodeFormat.h"

#include <QList>
#include <QString>

#include <optional>

namespace Korvid {

/// Every format, in the order of their values.
QList<CodeFormat> AllCodeFormats();

/// The script name of a format.
QString CodeFormatName(CodeFormat format);

/// The format that a script name spells exactly (case counts); nothing for any other text.
std::optional<CodeFormat> CodeFormatFromName(QStringView name);

} // namespace Korvid
