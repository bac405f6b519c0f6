#pragma once

#include <QString>

namespace Korvid::BuildInfo {

/// The version of this program, as "major.minor.patch".
QString Version();

} // namespace Korvid::BuildInfo
