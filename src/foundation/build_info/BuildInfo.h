#pragma once

#include "foundation/utilities/VersionUtility.h"

namespace Korvid::BuildInfo {

/// The version that the project declares, as "major.minor.patch".
QString FileVersion();
/// The name under which a release build is published; empty for every other build.
QString InformationalVersion();
/// The version of this program in four parts, and the text under which users, the log and the hub see it.
VersionUtility::VersionInfo Version();

} // namespace Korvid::BuildInfo
