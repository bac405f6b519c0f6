/*
 * Exposes the version macros, which the build must define as string literals, and combines both
 * into the program's version.
 */
#include "foundation/build_info/BuildInfo.h"

namespace Korvid::BuildInfo {

QString FileVersion() {
    return QStringLiteral(TAMBREL_VERSION);
}

QString InformationalVersion() {
    return QStringLiteral(TAMBREL_INFORMATIONAL_VERSION);
}

VersionUtility::VersionInfo Version() {
    return VersionUtility::GetProgramVersion(FileVersion(), InformationalVersion());
}

} // namespace Korvid::BuildInfo
