#include "foundation/build_info/BuildInfo.h"

namespace Korvid::BuildInfo {

QString Version() {
    return QStringLiteral(TAMBREL_VERSION);
}

} // namespace Korvid::BuildInfo
