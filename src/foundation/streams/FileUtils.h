#pragma once

#include <QString>

namespace Korvid::FileUtils {

/// Creates an empty file that only the user may read in the temporary folder; the caller deletes it. The extension may
/// come with or without its dot. Throws IOException.
QString GetTempFileName(const QString& extension);

} // namespace Korvid::FileUtils
