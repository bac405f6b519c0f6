#pragma once

#include <QString>

namespace Korvid {

/// The extension of a path without its dot, or the user's word for "unknown".
QString FileTypeText(const QString& path);

} // namespace Korvid
