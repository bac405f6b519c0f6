#include "platform/files/ReadLimit.h"

#include "foundation/settings/InstallationSettings.h"

namespace Korvid {

void ReadLimit::Check(const QString& what, qint64 size) const {
    if (size > Bytes)
        throw TooLargeException(Format("{} is {} bytes, more than the {} bytes that \"{}\" allows; it was not read.",
                                       what, size, Bytes, Setting));
}

void ReadLimit::ThrowPassed(const QString& what) const {
    throw TooLargeException(
        Format("{} is more than the {} bytes that \"{}\" allows; it was not read further.", what, Bytes, Setting));
}

ReadLimits ReadLimits::FromInstallation(const InstallationSettings& settings) {
    ReadLimits limits;
    for (ReadLimit* limit : {&limits.ScriptFile, &limits.ScriptAnswer, &limits.ShownFile})
        limit->Bytes = settings.PositiveCount(limit->Setting, limit->Bytes);
    return limits;
}

} // namespace Korvid
