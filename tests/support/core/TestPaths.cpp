/*
 * Prefixes relative paths with the source or build folder, which the build defines as string
 * literals.
 */
#include "support/core/TestPaths.h"

namespace Korvid {

QString SourcePath(const QString& relativePath) {
    return QStringLiteral(TAMBREL_SOURCE_DIR "/") + relativePath;
}

QString BuildPath(const QString& relativePath) {
    return QStringLiteral(TAMBREL_BINARY_DIR "/") + relativePath;
}

} // namespace Korvid
