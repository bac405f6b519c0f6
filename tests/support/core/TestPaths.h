#pragma once

#include <QString>

namespace Korvid {

/// The absolute path of a file of this checkout.
QString SourcePath(const QString& relativePath);

/// The absolute path of a file in the build folder, such as "bin/tambrel".
QString BuildPath(const QString& relativePath);

} // namespace Korvid
